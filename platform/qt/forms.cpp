// The form: its retained client image, which the canvas draws on and every paint shows, and what
// its widget's events do.
#include "platform/forms.h"
#include "platform/qt/accessible.h"
#include "platform/qt/canvas_impl.h"
#include "platform/qt/convert.h"
#include "platform/qt/form_impl.h"
#include "platform/qt/window_manager.h"
#include "platform/texts.h"

#include <QByteArray>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {

// The image is made when the form first draws on its canvas, at the widget's size then. Until
// then the form shows nothing but its colour, which a paint fills in without an image: the game
// starts without drawing, so its window shows at once without making and filling 1.7 MB first.
FormImpl::FormImpl() : Impl(new FormWidget(*this)) {
    ParentFont = false;
    Widget->setFont(ToQFont(Font));
    Canvas = std::make_unique<TCanvas>(
        std::make_unique<TCanvas::Impl>(Image, [this](const QRect& rect) { RequestUpdate(rect); }));
}

// The menu bar goes while the form's widget, its Qt parent, is still whole.
FormImpl::~FormImpl() {
    MainMenu.reset();
}

FormImpl& FormImplOf(TForm& form) {
    return static_cast<FormImpl&>(form.Internals());
}

const FormImpl& FormImplOf(const TForm& form) {
    return static_cast<const FormImpl&>(const_cast<TForm&>(form).Internals());
}

// The image is made at the widget's device pixel ratio, so that at a ratio of 2 the canvas
// plots discs at the screen's own resolution while its coordinates stay logical.
bool FormImpl::EnsureImage() {
    const qreal ratio = Widget->devicePixelRatioF();
    const QSize size = ClientSize();
    const QSize device(static_cast<int>(std::ceil(size.width() * ratio)),
                       static_cast<int>(std::ceil(size.height() * ratio)));
    if (!Image.isNull() && Image.size() == device && Image.devicePixelRatio() == ratio) {
        return false;
    }
    Image = QImage(device, QImage::Format_RGB32);
    Image.setDevicePixelRatio(ratio);
    Erase();
    return true;
}

QRgb FormImpl::Background() const {
    return ToQRgb(Color);
}

void FormImpl::Erase() {
    Image.fill(ToQRgb(Color));
}

void FormImpl::PaintAll(bool erase) {
    if (erase) {
        Erase();
    }
    if (Form == nullptr) {
        return;
    }
    TForm* form = Form;
    TApplication::Dispatch([form] {
        if (form->OnPaint) {
            form->OnPaint(form);
        }
    });
}

void FormImpl::MousePressed(TMouseButton button, TShiftState shift, int x, int y) {
    TForm* form = Form;
    if (form == nullptr || !form->OnMouseDown) {
        return;
    }
    TApplication::Dispatch([&] { form->OnMouseDown(form, button, shift, x, y); });
}

void FormImpl::PressSeen() {
    TForm* form = Form;
    if (form == nullptr || !form->OnAnyMouseDown) {
        return;
    }
    TApplication::Dispatch([form] { form->OnAnyMouseDown(form); });
}

bool FormImpl::KeyPressed(TKey key, TShiftState shift) {
    TForm* form = Form;
    if (form == nullptr || !form->KeyPreview || !form->OnKeyDown) {
        return false;
    }
    TApplication::Dispatch([&] { form->OnKeyDown(form, key, shift); });
    return key == 0;
}

void FormImpl::WidgetClosed() {
    // The window system's close request may come after the window has closed (a second press of
    // its close button, one request from the session and one from the window manager), and Qt
    // hands it on as a close event all the same. Only the shown window's close is the form's;
    // Qt hides the window once the event is over.
    TForm* form = Form;
    if (form != nullptr && Widget->isVisible()) {
        TApplication::Dispatch([form] {
            if (form->OnClose) {
                form->OnClose(form);
            }
        });
    }
    if (Closed) {
        Closed();
    }
}

void FormImpl::RequestUpdate(const QRect& rect) {
    Widget->update(rect.translated(0, BarHeight));
}

QSize FormImpl::ClientSize() const {
    return {Widget->width(), std::max(Widget->height() - BarHeight, 0)};
}

void FormImpl::SetBarHeight(int height) {
    if (height == BarHeight) {
        return;
    }
    const QSize client = ClientSize();
    BarHeight = height;
    // Controls made before the menu bar move down with the client area, as those made after it
    // are placed there from the start.
    if (Form != nullptr) {
        for (TControl* child : WinControlAccess::Children(*Form)) {
            child->Internals().FollowParentClientTop(height);
        }
    }
    Widget->resize(client.width(), client.height() + height);
}

// A form being destroyed has no Form any more by the time its children go.
bool FormImpl::IsShownForm() const {
    return Form != nullptr && Widget->isVisible();
}

void FormImpl::ControlGone(const TWinControl& control) {
    if (ActiveControl == &control) {
        ActiveControl = nullptr;
    }
}

TForm::TForm() : TWinControl(nullptr, std::make_unique<FormImpl>()) {
    FormImplOf(*this).Form = this;
}

TForm::~TForm() {
    FormImpl& self = FormImplOf(*this);
    // From here on the widget calls no handler of this half-destroyed form.
    self.Form = nullptr;
    self.ActiveControl = nullptr;
    self.Closed = nullptr;
    if (const std::function<void()> gone = std::move(self.Gone)) {
        gone();
    }
}

std::string TForm::Caption() const {
    return FromQString(FormImplOf(*this).Widget->windowTitle());
}

void TForm::SetCaption(const std::string& caption) {
    FormImplOf(*this).Widget->setWindowTitle(ToQString(caption));
}

int TForm::ClientWidth() const {
    return FormImplOf(*this).ClientSize().width();
}

int TForm::ClientHeight() const {
    return FormImplOf(*this).ClientSize().height();
}

void TForm::SetClientSize(int width, int height) {
    FormImpl& self = FormImplOf(*this);
    self.Widget->resize(std::max(width, 0), std::max(height, 0) + self.BarHeight);
}

TMainMenu& TForm::Menu() {
    FormImpl& self = FormImplOf(*this);
    if (self.MainMenu == nullptr) {
        self.MainMenu = MakeMainMenu(self);
    }
    return *self.MainMenu;
}

int TForm::MenuHeight() const {
    return FormImplOf(*this).BarHeight;
}

TColor TForm::Color() const {
    return FormImplOf(*this).Color;
}

void TForm::SetColor(TColor color) {
    FormImpl& self = FormImplOf(*this);
    self.Color = color;
    if (self.Widget->isVisible()) {
        self.Window().PaintAfresh();
    }
}

namespace {

std::uint32_t NumberAt(const uchar* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

// The icon resource NAME.argb32 holds raw pixels, as the build's kelvaro_icon_pixels writes
// them: width, height, then 0xAARRGGBB values row by row, all 32-bit little-endian. Copying them
// costs next to nothing, where the first image a process reads through Qt's image reader costs
// 10 ms and more, as it looks through every image format plugin first. A null image for a
// missing or malformed resource.
QImage IconPixels(const std::string& resourceName) {
    QFile file(QStringLiteral(":/%1.argb32").arg(ToQString(resourceName)));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray data = file.readAll();
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    if (data.size() < 8) {
        return {};
    }
    const std::uint32_t width = NumberAt(bytes);
    const std::uint32_t height = NumberAt(bytes + 4);
    if (width == 0 || height == 0 || width > 1024 || height > 1024 ||
        static_cast<qsizetype>(8 + 4 * width * height) != data.size()) {
        return {};
    }
    QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_ARGB32);
    const uchar* pixel = bytes + 8;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x, pixel += 4) {
            line[x] = NumberAt(pixel);
        }
    }
    return image;
}

} // namespace

void TForm::SetIcon(const std::string& resourceName) {
    FormImpl& self = FormImplOf(*this);
    const QImage image = IconPixels(resourceName);
    self.HasIcon = !image.isNull();
    self.Widget->setWindowIcon(self.HasIcon ? QIcon(QPixmap::fromImage(image)) : QIcon());
}

bool TForm::HasIcon() const {
    return FormImplOf(*this).HasIcon;
}

void TForm::SetActiveControl(TWinControl* control) {
    FormImpl& self = FormImplOf(*this);
    self.ActiveControl = control;
    if (control != nullptr && self.Widget->isVisible()) {
        control->SetFocus();
    }
}

TCanvas* TForm::Canvas() {
    FormImpl& self = FormImplOf(*this);
    self.EnsureImage();
    return self.Canvas.get();
}

void TForm::Repaint() {
    FormImpl& self = FormImplOf(*this);
    self.EnsureImage();
    self.PaintAll(true);
    self.RequestUpdate(QRect(QPoint(0, 0), self.ClientSize()));
}

void TForm::Announce(const TText& text) {
    platform::Announce(FormImplOf(*this).Widget, ToQString(text.Resolved()));
}

bool TForm::Announcing() const {
    return AccessibleEventsWanted();
}

void TForm::Show() {
    FormImpl& self = FormImplOf(*this);
    QWidget* widget = self.Widget;
    if (!self.Centred) {
        // The whole window at the centre of the screen, frame and all.
        self.Centred = true;
        CentreOnScreen(*widget);
    }
    ApplyTabOrder(*this);
    widget->show();
    if (self.ActiveControl != nullptr) {
        self.ActiveControl->SetFocus();
    }
    TakeFocusWithoutWindowManager(*widget);
}

void TForm::Close() {
    FormImplOf(*this).Widget->close();
}

bool TForm::Visible() const {
    return FormImplOf(*this).Widget->isVisible();
}

void TForm::DoCreate() {
    TApplication::Dispatch([this] {
        if (OnCreate) {
            OnCreate(this);
        }
    });
}

} // namespace platform
