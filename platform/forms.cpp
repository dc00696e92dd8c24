// The form with its retained client image and repaint rule, and the application object.
#include "platform/dialogs.h"
#include "platform/impl.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QIcon>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <system_error>

namespace platform {

namespace {

TApplication TheApplication;

// How many paint events are running. A handler that fails inside one has its error box shown
// just after the paint instead of inside it, since a modal loop must not run while Qt's backing
// store is half painted.
int PaintDepth = 0;

} // namespace

TApplication* Application = &TheApplication;

// Shows a modal box; defined with the boxes.
void RunMessageBox(bool errorIcon, const std::string& text);

class FormWidget final : public QWidget {
public:
    explicit FormWidget(FormImpl& owner) : Owner(owner) {
        // Every paint covers its whole region from the retained image, so Qt need not erase.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    // Qt paints the widget for its first showing, for our own update requests and for every
    // resize. The requests only show what the canvas has already drawn; the other paints start
    // afresh with OnPaint, as the old framework's paint message did. They are told apart by
    // their cause (show, resize, a new pixel ratio) rather than by their region, which Qt may
    // merge or round, and so a grab of the widget shows the image without running OnPaint.
    void paintEvent(QPaintEvent*) override {
        const bool remade = Owner.EnsureImage();
        if (remade || Owner.Unrequested) {
            Owner.Unrequested = false;
            ++PaintDepth;
            Owner.PaintAll();
            --PaintDepth;
        }
        QPainter painter(this);
        painter.drawImage(QPoint(0, 0), Owner.Image);
    }

    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        Owner.EnsureImage();
        Owner.Unrequested = true;
        update();
    }

    // A spontaneous show is the window system mapping the window again (after minimising),
    // which Qt restores from its backing store without painting; only our own show paints.
    void showEvent(QShowEvent* event) override {
        QWidget::showEvent(event);
        if (!event->spontaneous()) {
            Owner.Unrequested = true;
            update();
        }
    }

    // A double click's second press arrives as a double-click event, which QWidget's default
    // handler forwards here, so it is reported like any other press.
    void mousePressEvent(QMouseEvent* event) override {
        TForm* form = Owner.Form;
        TMouseButton button;
        switch (event->button()) {
        case Qt::LeftButton:
            button = TMouseButton::mbLeft;
            break;
        case Qt::RightButton:
            button = TMouseButton::mbRight;
            break;
        case Qt::MiddleButton:
            button = TMouseButton::mbMiddle;
            break;
        default:
            QWidget::mousePressEvent(event);
            return;
        }
        event->accept();
        if (form == nullptr || !form->OnMouseDown) {
            return;
        }
        TShiftState shift = 0;
        const Qt::KeyboardModifiers keys = event->modifiers();
        const Qt::MouseButtons held = event->buttons();
        shift |= (keys & Qt::ShiftModifier) ? ssShift : 0;
        shift |= (keys & Qt::AltModifier) ? ssAlt : 0;
        shift |= (keys & Qt::ControlModifier) ? ssCtrl : 0;
        shift |= (held & Qt::LeftButton) ? ssLeft : 0;
        shift |= (held & Qt::RightButton) ? ssRight : 0;
        shift |= (held & Qt::MiddleButton) ? ssMiddle : 0;
        shift |= event->type() == QEvent::MouseButtonDblClick ? ssDouble : 0;
        const QPointF at = event->position();
        const int x = static_cast<int>(std::floor(at.x()));
        const int y = static_cast<int>(std::floor(at.y()));
        Application->Dispatch([&] { form->OnMouseDown(form, button, shift, x, y); });
    }

    void closeEvent(QCloseEvent* event) override {
        QWidget::closeEvent(event);
        if (event->isAccepted() && Owner.Closed) {
            Owner.Closed();
        }
    }

private:
    FormImpl& Owner;
};

FormImpl::FormImpl() : Impl(new FormWidget(*this)) {
    ParentFont = false;
    Widget->setFont(ToQFont(Font));
    EnsureImage();
    Canvas = std::make_unique<TCanvas>(
        std::make_unique<TCanvas::Impl>(Image, [this](const QRect& rect) { RequestUpdate(rect); }));
}

FormImpl::~FormImpl() = default;

FormWidget* FormImpl::Window() const {
    return static_cast<FormWidget*>(Widget);
}

// The image is made at the widget's device pixel ratio, so that at a ratio of 2 the canvas
// plots discs at the screen's own resolution while its coordinates stay logical.
bool FormImpl::EnsureImage() {
    const qreal ratio = Widget->devicePixelRatioF();
    const QSize size = Widget->size();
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

void FormImpl::Erase() {
    Image.fill(ToQRgb(Color));
}

void FormImpl::PaintAll() {
    Erase();
    if (Form == nullptr) {
        return;
    }
    TForm* form = Form;
    Application->Dispatch([form] {
        if (form->OnPaint) {
            form->OnPaint(form);
        }
    });
}

void FormImpl::RequestUpdate(const QRect& rect) {
    Widget->update(rect);
}

namespace {

FormImpl& FormImplOf(TForm& form) {
    return static_cast<FormImpl&>(form.Internals());
}

const FormImpl& FormImplOf(const TForm& form) {
    return static_cast<const FormImpl&>(const_cast<TForm&>(form).Internals());
}

} // namespace

void ForgetActiveControl(TWinControl& control) {
    TControl* root = &control;
    while (root->Parent() != nullptr) {
        root = root->Parent();
    }
    // A form being destroyed is no TForm any more by the time its children go.
    if (auto* form = dynamic_cast<TForm*>(root)) {
        FormImpl& self = FormImplOf(*form);
        if (self.ActiveControl == &control) {
            self.ActiveControl = nullptr;
        }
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
    Application->ForgetForm(this);
}

std::string TForm::Caption() const {
    return FromQString(FormImplOf(*this).Widget->windowTitle());
}

void TForm::SetCaption(const std::string& caption) {
    FormImplOf(*this).Widget->setWindowTitle(ToQString(caption));
}

int TForm::ClientWidth() const {
    return FormImplOf(*this).Widget->width();
}

int TForm::ClientHeight() const {
    return FormImplOf(*this).Widget->height();
}

void TForm::SetClientSize(int width, int height) {
    FormImpl& self = FormImplOf(*this);
    self.Widget->resize(std::max(width, 0), std::max(height, 0));
    self.EnsureImage();
}

TColor TForm::Color() const {
    return FormImplOf(*this).Color;
}

void TForm::SetColor(TColor color) {
    FormImpl& self = FormImplOf(*this);
    self.Color = color;
    if (self.Widget->isVisible()) {
        self.Unrequested = true;
        self.Widget->update();
    }
}

void TForm::SetIcon(const std::string& resourceName) {
    FormImpl& self = FormImplOf(*this);
    const QPixmap image(QStringLiteral(":/%1.png").arg(ToQString(resourceName)));
    self.HasIcon = !image.isNull();
    self.Widget->setWindowIcon(self.HasIcon ? QIcon(image) : QIcon());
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
    self.PaintAll();
    self.RequestUpdate(self.Widget->rect());
}

void TForm::Show() {
    FormImpl& self = FormImplOf(*this);
    QWidget* widget = self.Widget;
    if (!self.Centred) {
        // The client area at the centre of the screen; the window manager puts its frame around.
        self.Centred = true;
        if (const QScreen* screen = widget->screen()) {
            const QRect area = screen->geometry();
            widget->setGeometry(area.x() + (area.width() - widget->width()) / 2,
                                area.y() + (area.height() - widget->height()) / 2, widget->width(),
                                widget->height());
        }
    }
    ApplyTabOrder(*this);
    widget->show();
    if (self.ActiveControl != nullptr) {
        self.ActiveControl->SetFocus();
    }
}

void TForm::Close() {
    FormImplOf(*this).Widget->close();
}

bool TForm::Visible() const {
    return FormImplOf(*this).Widget->isVisible();
}

void TForm::DoCreate() {
    Application->Dispatch([this] {
        if (OnCreate) {
            OnCreate(this);
        }
    });
}

std::string TitleFromExecutable(const std::string& path) {
    std::string name = path.substr(path.find_last_of('/') + 1);
    name = name.substr(0, name.find('.'));
    if (name.empty()) {
        return name;
    }
    // The first character is a whole UTF-8 sequence, kept as it is.
    const auto lead = static_cast<unsigned char>(name[0]);
    const std::size_t firstLength = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    const std::size_t split = std::min(firstLength, name.size());
    return name.substr(0, split) + FromQString(ToQString(name.substr(split)).toLower());
}

class TApplication::Impl {
public:
    std::unique_ptr<QApplication> Qt;
    std::string ExecutablePath;
    std::vector<char> ProgramName;
    char* Arguments[2] = {nullptr, nullptr};
    int ArgumentCount = 1;
    // Declared after Qt, so the forms are gone before the Qt application.
    std::vector<std::unique_ptr<TForm>> Forms;
};

TApplication::TApplication() : Self(new Impl) {}

TApplication::~TApplication() {
    // This runs among the program's static destructors. Run, or a test's ShutDownApplication,
    // has taken Qt down before; should Qt still be running, its own global objects are already
    // destroyed by now and nothing of it can be deleted safely, so the process's exit reclaims it.
    if (Self->Qt != nullptr) {
        return;
    }
    delete Self;
}

void TApplication::ShutDown() {
    DeleteForms();
    Self->Qt.reset();
}

void TApplication::DeleteForms() {
    // Each form tells the application it is going; take them out of the list first.
    auto forms = std::move(Self->Forms);
    Self->Forms.clear();
    while (!forms.empty()) {
        forms.pop_back();
    }
}

namespace {

std::string ExecutablePath() {
    std::error_code error;
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        return path.string();
    }
    return program_invocation_name;
}

} // namespace

void TApplication::Initialize() {
    if (QCoreApplication::instance() != nullptr) {
        return;
    }
    // Qt sees the executable's own path and nothing of the real command line, which the
    // program does not take.
    Self->ExecutablePath = ExecutablePath();
    Self->ProgramName.assign(Self->ExecutablePath.begin(), Self->ExecutablePath.end());
    Self->ProgramName.push_back('\0');
    Self->Arguments[0] = Self->ProgramName.data();
    Self->Qt = std::make_unique<QApplication>(Self->ArgumentCount, Self->Arguments);

    // The face names the window asks for, mapped to installed fonts: IPAGothic and IPAPGothic
    // are metric-compatible with the two Japanese faces, and DejaVu Sans stands in for Tahoma,
    // with fontconfig supplying IPAGothic for its Japanese glyphs.
    QFont::insertSubstitution(QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic"));
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
    QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"));
}

void TApplication::AdoptForm(TForm* form) {
    Self->Forms.emplace_back(form);
}

void TApplication::ForgetForm(TForm* form) {
    auto& forms = Self->Forms;
    const auto found = std::find_if(forms.begin(), forms.end(),
                                    [form](const auto& owned) { return owned.get() == form; });
    if (found != forms.end()) {
        found->release();
        forms.erase(found);
    }
}

void TApplication::Run() {
    if (Self->Forms.empty() || Self->Qt == nullptr) {
        return;
    }
    // MainFormOnTaskBar asks that the main window itself, not a hidden application window,
    // carries the task-bar entry. Under X11 and Wayland every top-level window is listed by
    // the task bar on its own, with its caption and icon, and there is no hidden application
    // window, so Qt already behaves that way and the flag needs nothing more.
    TForm* mainForm = Self->Forms.front().get();
    FormImpl& self = FormImplOf(*mainForm);
    QWidget* widget = self.Widget;
    // There is no show command to follow here; the window manager's own maximise and minimise
    // apply once the window is up.
    widget->setWindowState(widget->windowState() &
                           ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    // The loop ends exactly when the main form closes, and with no Quit event left queued.
    const bool quitOnLastWindow = QGuiApplication::quitOnLastWindowClosed();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    self.Closed = [] { QCoreApplication::exit(0); };
    mainForm->Show();
    QApplication::exec();
    QGuiApplication::setQuitOnLastWindowClosed(quitOnLastWindow);
    // The program is over: the forms with their controls go now, and then the Qt application,
    // while the program is still running, since Qt cannot be taken down from a static
    // destructor.
    ShutDown();
}

void TApplication::ShowException(const std::exception& error) {
    const std::string text = ErrorBoxText(error.what());
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        // No Qt application to show a box with (start-up failed before it was made).
        std::cerr << Title() << ": " << text << '\n';
        return;
    }
    if (PaintDepth > 0) {
        QTimer::singleShot(0, QCoreApplication::instance(), [text] { RunMessageBox(true, text); });
        return;
    }
    RunMessageBox(true, text);
}

std::string TApplication::Title() const {
    return TitleFromExecutable(Self->ExecutablePath.empty() ? ExecutablePath()
                                                            : Self->ExecutablePath);
}

} // namespace platform
