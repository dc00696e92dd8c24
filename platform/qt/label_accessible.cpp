// How a label reads to assistive technology: its text, as its name and through the text
// interface, and the control it is the label of.
#include "platform/qt/label_accessible.h"

#include <QAccessibleWidget>
#include <QLabel>

#include <algorithm>

namespace platform {

namespace {

// Answers as a widget and also as its own text interface, so one object serves both roles for the
// same label.
class LabelAccessibleInterface final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit LabelAccessibleInterface(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QLabel* Label() const { return static_cast<QLabel*>(widget()); }

    // Only the text interface is handed out here, as this same object; any other type gets the
    // widget's own answer.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        // An accessible name set on the label wins; an empty one falls back to the shown text, so
        // a label showing "0" with no name reads as "0". Other text kinds come from the widget.
        if (t == QAccessible::Name) {
            const QString name = Label()->accessibleName();
            return name.isEmpty() ? Label()->text() : name;
        }
        return QAccessibleWidget::text(t);
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto related = QAccessibleWidget::relations(match);
        // Match is a set of flags, so the buddy joins only when the Label flag is among those
        // asked for; a buddy with no interface adds nothing.
        if ((match & QAccessible::Label) != 0 && Label()->buddy() != nullptr) {
            if (QAccessibleInterface* buddy =
                    QAccessible::queryAccessibleInterface(Label()->buddy())) {
                related.append({buddy, QAccessible::Label});
            }
        }
        return related;
    }

    // QAccessibleTextInterface: plain text with no selection and the caret at its start.
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override {
        const QString all = Label()->text();
        // Both offsets are kept inside the text, with the end at or after the start: for "abc",
        // (-2, 10) gives "abc", and (5, 1) becomes (3, 3), an empty string.
        startOffset = std::clamp(startOffset, 0, static_cast<int>(all.size()));
        endOffset = std::clamp(endOffset, startOffset, static_cast<int>(all.size()));
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Label()->text().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // One run over the whole text, carrying no attributes.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
};

} // namespace

QAccessibleInterface* MakeLabelAccessible(QLabel* label) {
    return new LabelAccessibleInterface(label);
}

} // namespace platform
