// The clipboard's Qt side: the system clipboard of the running Qt application.
#include "platform/clipboard.h"
#include "platform/qt/convert.h"

#include <QClipboard>
#include <QGuiApplication>

namespace platform {

namespace {

// Qt's clipboard belongs to its application: none before Initialize, nor after Run has taken Qt
// down.
QClipboard* SystemClipboard() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        return nullptr;
    }
    return QGuiApplication::clipboard();
}

} // namespace

std::string ClipboardText() {
    const QClipboard* clipboard = SystemClipboard();
    return clipboard != nullptr ? FromQString(clipboard->text(QClipboard::Clipboard))
                                : std::string();
}

void SetClipboardText(const std::string& text) {
    if (QClipboard* clipboard = SystemClipboard()) {
        clipboard->setText(ToQString(text), QClipboard::Clipboard);
    }
}

} // namespace platform
