#!/usr/bin/python3
"""Reads the game's accessibility tree over AT-SPI, as a screen reader does, for the e2e scenarios.

Usage: atspi.py PID QUERY [ARGS]; prints one line. Queries:
  edits          the names of the edit boxes, in the tree's order, joined by "|"
  table          the board table's row and column counts
  cell R C       the name of the board's cell in row R, column C (counted from 0)
  focused        the name of the board's cell that has the focus, or "none"
  focus          the name of whatever has the focus, a control or the board's cell, or "none"
  status         the status label's text, through its text interface, in brackets
  counts         the texts of the two count boxes, joined by "|"
  extents NAME   where the object of that name shows on the screen: "X Y WIDTH HEIGHT"; a menu's
                 item is found only while its menu is open
  states NAME    whether the object of that name that shows is checked and whether it can act:
                 "checked" or "unchecked", then "enabled" or "disabled"
  active MENU    the name of the open menu's active item, the one the keyboard or the pointer is
                 on, or "none"
  box            the text of the message box that shows as a reader is told it: its labels'
                 names, joined by "|"
  watch          runs until stopped, printing a line for every event a reader announces:
                 "focus NAME" for a newly focused object, "name NAME" for a changed name;
                 with PID 0, of any program on the bus
The tree is walked without entering the table, whose cells are asked for one by one, so that a
board of millions of cells costs no more than a small one. Until the program's tree is there
the query is tried again, for up to ten seconds.
"""
import sys
import time

import pyatspi

TEXT_ROLES = (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def is_table(node):
    try:
        node.queryTable()
    except NotImplementedError:
        return False
    return True


def walk(node):
    """Every object under node, depth first, the table's cells left out."""
    yield node
    if is_table(node):
        return
    for child in node:
        if child is not None:
            yield from walk(child)


def objects(pid):
    app = application(pid)
    if app is None:
        raise LookupError("the program is not on the accessibility bus")
    return list(walk(app))


# The board's name in each language the game speaks.
BOARD_NAMES = ("ばん", "Board")


def board(everything):
    # The board offers the table interface; its name is ばん (Board), then its size once it has one.
    for node in everything:
        if node.name.split(" ")[0] in BOARD_NAMES and is_table(node):
            return node
    raise LookupError("no table named " + " or ".join(BOARD_NAMES))


def status(everything):
    # The panel lists its labels as the window builds them: the instructions, 縦の数, 横の数
    # (named たての かず and よこの かず for a voice), and then the status label.
    labels = [n for n in everything if n.getRole() == pyatspi.ROLE_LABEL]
    names = [n.name for n in labels]
    columns = [i for i, name in enumerate(names) if name in ("よこの かず", "Columns")]
    if not columns:
        raise LookupError("no label よこの かず")
    label = labels[columns[0] + 1]
    text = label.queryText()
    return text.getText(0, text.characterCount)


def showing(everything, name, menu=False):
    # A closed menu's items are in the tree too, placed nowhere; only what shows can be clicked.
    # An open menu is named as its title in the bar is: menu tells which of the two is meant.
    for node in everything:
        if (node.name == name and node.getState().contains(pyatspi.STATE_SHOWING)
                and (node.getRole() == pyatspi.ROLE_POPUP_MENU) == menu):
            return node
    raise LookupError(f"nothing named {name!r} shows")


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def box_text(everything):
    # A box is a window of its own, a dialog or an alert. Its text's label offers no text
    # interface, and is named by the text as a reader hears it, which the game gives in words a
    # voice can say.
    for node in everything:
        if node.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT):
            names = [n.name for n in walk(node) if n.getRole() == pyatspi.ROLE_LABEL]
            return "|".join(name for name in names if name)
    raise LookupError("no box shows")


def focused_cell(everything):
    table = board(everything).queryTable()
    for r in range(table.nRows):
        for c in range(table.nColumns):
            cell = table.getAccessibleAt(r, c)
            if cell.getState().contains(pyatspi.STATE_FOCUSED):
                return cell.name
    return "none"


def answer(pid, query, args):
    everything = objects(pid)
    if query == "edits":
        return "|".join(n.name for n in everything if n.getRole() in TEXT_ROLES)
    if query == "table":
        table = board(everything).queryTable()
        return f"{table.nRows} {table.nColumns}"
    if query == "cell":
        return board(everything).queryTable().getAccessibleAt(int(args[0]), int(args[1])).name
    if query == "focused":
        return focused_cell(everything)
    if query == "focus":
        cell = focused_cell(everything)
        if cell != "none":
            return cell
        for node in everything:
            if node.getState().contains(pyatspi.STATE_FOCUSED):
                return node.name
        return "none"
    if query == "status":
        return f"[{status(everything)}]"
    if query == "counts":
        return "|".join(text_of(n) for n in everything if n.getRole() in TEXT_ROLES)
    if query == "extents":
        box = showing(everything, args[0]).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return f"{box.x} {box.y} {box.width} {box.height}"
    if query == "states":
        states = showing(everything, args[0]).getState()
        checked = "checked" if states.contains(pyatspi.STATE_CHECKED) else "unchecked"
        enabled = "enabled" if states.contains(pyatspi.STATE_SENSITIVE) else "disabled"
        return f"{checked} {enabled}"
    if query == "active":
        menu = showing(everything, args[0], menu=True)
        for item in menu:
            if item is not None and item.getState().contains(pyatspi.STATE_FOCUSED):
                return item.name
        return "none"
    if query == "box":
        return box_text(everything)
    raise SystemExit(f"unknown query {query}")


def watch(pid):
    def heard(event):
        try:
            if pid != 0 and event.host_application.get_process_id() != pid:
                return
            if event.type.startswith("object:state-changed:focused"):
                if event.detail1 != 1:
                    return
                kind = "focus"
            else:
                kind = "name"
            print(kind, event.source.name, flush=True)
        except RuntimeError:
            pass

    pyatspi.Registry.registerEventListener(
        heard, "object:state-changed:focused", "object:property-change:accessible-name")
    print("listening", flush=True)
    pyatspi.Registry.start()


def main():
    pid, query, args = int(sys.argv[1]), sys.argv[2], sys.argv[3:]
    if query == "watch":
        watch(pid)
        return
    deadline = time.monotonic() + 10
    while True:
        try:
            print(answer(pid, query, args))
            return
        except (LookupError, IndexError, RuntimeError) as error:
            if time.monotonic() > deadline:
                raise SystemExit(f"atspi.py {query}: {error}")
            time.sleep(0.2)


main()
