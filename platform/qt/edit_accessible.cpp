// How an edit box reads to assistive technology: its name, its text as one run, its caret and
// its selection, and the text a reader may edit.
#include "platform/qt/edit_accessible.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QRect>
#include <QVariant>

#include <algorithm>

namespace platform {

namespace {

// Presents a QLineEdit to assistive technology with the EditableText role; every query reads the
// edit live through widget(), so nothing is cached between calls.
class EditAccessibleInterface final : public QAccessibleWidget,
                                      public QAccessibleTextInterface,
                                      public QAccessibleEditableTextInterface {
public:
    explicit EditAccessibleInterface(QLineEdit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText) {}

    QLineEdit* Edit() const { return static_cast<QLineEdit*>(widget()); }

    // Both text interfaces are this same object, so a reader asking for either reaches the same
    // edit; any other interface type is left to QAccessibleWidget.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        if (type == QAccessible::EditableTextInterface) {
            return static_cast<QAccessibleEditableTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    // Editable and read-only are always opposite and follow the edit at each call, while text
    // stays selectable even when read-only.
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !Edit()->isReadOnly();
        state.readOnly = Edit()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            return Edit()->text();
        }
        return QAccessibleWidget::text(t);
    }

    void setText(QAccessible::Text t, const QString& text) override {
        if (t == QAccessible::Value) {
            Edit()->setText(text);
            return;
        }
        QAccessibleWidget::setText(t, text);
    }

    // QAccessibleTextInterface.
    void selection(int index, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = 0;
        // An edit has at most one selection, so any index but 0, or no selection, gives 0 to 0;
        // otherwise the end is the start plus the selected length, e.g. "abc" selected from 3
        // gives 3 to 6.
        if (index == 0 && Edit()->hasSelectedText()) {
            *startOffset = Edit()->selectionStart();
            *endOffset = *startOffset + static_cast<int>(Edit()->selectedText().size());
        }
    }
    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int index) override {
        if (index == 0) {
            Edit()->deselect();
        }
    }
    // Offsets are clamped into the text before use: with five characters, (-2, 9) selects 0 to 5.
    void setSelection(int index, int startOffset, int endOffset) override {
        if (index != 0) {
            return;
        }
        const int count = characterCount();
        startOffset = std::clamp(startOffset, 0, count);
        endOffset = std::clamp(endOffset, 0, count);
        Edit()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
    // The end is clamped to no less than the start, so a reversed range such as (3, 1) on "hello"
    // gives an empty string rather than a negative length.
    QString text(int startOffset, int endOffset) const override {
        const QString all = Edit()->text();
        startOffset = std::clamp(startOffset, 0, static_cast<int>(all.size()));
        endOffset = std::clamp(endOffset, startOffset, static_cast<int>(all.size()));
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Edit()->text().size()); }
    // Where the character is drawn, in screen coordinates: the box shows its text from the left
    // of its text area, scrolled so that the caret shows, which the caret's place tells.
    QRect characterRect(int offset) const override {
        const QString all = Edit()->text();
        if (offset < 0 || offset >= all.size()) {
            // An offset at or past the end, including one equal to the character count, has no
            // rectangle.
            return {};
        }
        const QFontMetrics metrics(Edit()->font());
        const QRect caret = Edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int caretAdvance = metrics.horizontalAdvance(all.left(Edit()->cursorPosition()));
        // The caret's centre minus the width of the text before the caret is where the text starts
        // on screen; e.g. caret centre 50 and a 30-pixel prefix put the start at 20, and a
        // 10-pixel prefix before the offset gives x = 30.
        const int x =
            caret.center().x() - caretAdvance + metrics.horizontalAdvance(all.left(offset));
        const QRect box(x, caret.top(), metrics.horizontalAdvance(all.at(offset)), caret.height());
        return QRect(Edit()->mapToGlobal(box.topLeft()), box.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
    }
    // Moving the caret to the end first and then to the start makes the edit scroll to show both,
    // leaving the caret at the start.
    void scrollToSubstring(int startIndex, int endIndex) override {
        Edit()->setCursorPosition(endIndex);
        Edit()->setCursorPosition(startIndex);
    }
    // The text has no attributes: one run holds all of it.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // QAccessibleEditableTextInterface.
    void deleteText(int startOffset, int endOffset) override {
        // The range is clamped and selected by setSelection, and del then removes the selection.
        setSelection(0, startOffset, endOffset);
        Edit()->del();
    }
    void insertText(int offset, const QString& text) override {
        // The caret is moved to the offset first, because insert writes at the caret.
        Edit()->setCursorPosition(offset);
        Edit()->insert(text);
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        // Insert replaces the selection that setSelection has just made from the clamped range.
        setSelection(0, startOffset, endOffset);
        Edit()->insert(text);
    }
};

} // namespace

// Builds a new interface on the given edit at each call.
QAccessibleInterface* MakeEditAccessible(QLineEdit* edit) {
    return new EditAccessibleInterface(edit);
}

} // namespace platform
