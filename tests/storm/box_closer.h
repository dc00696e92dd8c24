// Closes every message and error box as it shows, as a person pressing Esc would.
//
// It remembers what each box said, and complains about any box that will not close.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <string>
#include <vector>

namespace storm {

struct SeenBox {
    std::string Title;
    std::string Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
};

class BoxCloser final : public QObject {
public:
    BoxCloser();
    ~BoxCloser() override;

    // The boxes shown since the last call, in the order they appeared.
    std::vector<SeenBox> Take();
    // What went wrong since the last call: a box that stayed open, a modal window of another kind.
    std::vector<std::string> TakeProblems();

    // Closes any open context menu at once, before the next click would only close it.
    void ClosePopups();

    int PopupsClosed = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Tick();

    struct OpenBox {
        QPointer<QMessageBox> Box;
        int Ticks = 0;
    };
    QTimer Timer;
    std::vector<SeenBox> Seen;
    std::vector<OpenBox> Open;
    std::vector<std::string> Problems;
};

} // namespace storm
