// Reads and closes the real message boxes the window opens, as a person pressing Esc would, for
// tests and the event storm.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

namespace testsupport {

struct SeenBox {
    std::string Title;
    std::string Text;
    std::string Spoken; // what a screen reader reads for the text: its label's accessible name
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    std::vector<std::string> Buttons;
    std::vector<std::string> SpokenButtons; // what a screen reader says for each button
    std::string SpokenTitle;                // what a screen reader says for the box itself
    Qt::TextFormat Format = Qt::AutoText;
    QRect Geometry;
    Qt::WindowFlags Flags;
    bool WholeTextShown = false; // the text fits its place in the box, clipped nowhere
};

// While it lives, every message box that shows is recorded and closed with Esc (or the key that
// Answer names), also one shown while another's loop runs. A box that Esc does not close is closed
// by force after 250 polls (half a second by default) and reported, and so is any modal window that
// is no message box.
class BoxWatcher final : public QObject {
public:
    // Polls every pollMilliseconds for the boxes to close.
    explicit BoxWatcher(int pollMilliseconds = 2);
    ~BoxWatcher() override;
    BoxWatcher(const BoxWatcher&) = delete;
    BoxWatcher& operator=(const BoxWatcher&) = delete;

    // The boxes shown since the last call, in the order they appeared.
    std::vector<SeenBox> Take();
    // What went wrong since the last call: a box that stayed open, a modal window of another kind.
    std::vector<std::string> TakeProblems();

    // Closes any open context menu at once, before the next click would only close it.
    void ClosePopups();

    int PopupsClosed = 0;
    // The key each box is answered with: Esc closes every box, Return presses its default button.
    Qt::Key Answer = Qt::Key_Escape;
    // The captions of the buttons pressed instead, one a box in the order they show; a box after
    // them, or one without such a button, is answered with the key.
    std::vector<std::string> Presses;
    // While not empty, the caption of the button pressed in every question box that Presses
    // leaves to the key and that has such a button: a caller that cannot tell in advance which
    // boxes an action shows still answers its questions the other way.
    std::string QuestionPress;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Tick();

    std::size_t Pressed = 0; // the Presses used so far

    struct OpenBox {
        QPointer<QMessageBox> Box;
        std::size_t Seen = 0; // its entry in Seen
        int Ticks = 0;
    };
    QTimer Timer;
    std::vector<SeenBox> Seen;
    std::vector<OpenBox> Open;
    std::vector<std::string> Problems;
};

// Runs the action and returns the boxes it showed, all closed again. Whatever the watcher reports
// as wrong fails the test, and so does a box still open after five seconds, instead of hanging it.
std::vector<SeenBox> WithBoxes(const std::function<void()>& action,
                               Qt::Key answer = Qt::Key_Escape);
// The same, pressing the buttons of these captions in the boxes in turn (BoxWatcher::Presses).
std::vector<SeenBox> WithBoxes(const std::function<void()>& action,
                               std::vector<std::string> presses);

} // namespace testsupport

// The tests name these without the namespace, as they did when each suite had its own.
using testsupport::SeenBox;
using testsupport::WithBoxes;
