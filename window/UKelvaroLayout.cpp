// The main window's construction: its controls, their places, fonts and captions as laid out on
// screen, their tab order, and the handlers it wires to them.
#include "window/UKelvaro.h"

#include "platform/texts.h"
#include "window/panel_layout.h"

#include <cstddef>
#include <iterator>
#include <tuple>

using namespace platform;

namespace {

const TFont FormFont{"Tahoma", -11, clWindowText};

// The label each of PanelLabels becomes, in the same order.
TLabel* TForm1::*const PanelLabelFields[] = {
    &TForm1::Label3,  &TForm1::Label4,  &TForm1::Label5,  &TForm1::Label6,  &TForm1::Label7,
    &TForm1::Label8,  &TForm1::Label9,  &TForm1::Label10, &TForm1::Label11, &TForm1::Label15,
    &TForm1::Label12, &TForm1::Label13, &TForm1::Label14, &TForm1::Label1,  &TForm1::Label2};
static_assert(std::size(PanelLabelFields) == std::size(PanelLabels));

TLabel* MakeLabel(TWinControl* parent, const PanelLabel& place) {
    auto* label = new TLabel(parent);
    label->SetFont(FormFont);
    label->SetBounds(place.Left, place.Top, place.Width, place.Height);
    label->SetCaption(place.Caption);
    return label;
}

// A control of the panel at its place, in its font and its place in the tab order.
template <class Control>
Control* Place(TWinControl* parent, const ControlPlace& place, const TFont& font, int tabOrder) {
    auto* control = new Control(parent);
    control->SetFont(font);
    control->SetBounds(place.Left, place.Top, place.Width, place.Height);
    control->SetTabOrder(tabOrder);
    return control;
}

} // namespace

TForm1::TForm1() {
    // The face names the window asks for, mapped to installed fonts before any control takes
    // one: IPAGothic and IPAPGothic are metric-compatible with the two Japanese faces, and
    // DejaVu Sans stands in for Tahoma, with fontconfig supplying IPAGothic for its Japanese
    // glyphs.
    SubstituteFace("ＭＳ ゴシック", "IPAGothic");
    SubstituteFace("ＭＳ Ｐゴシック", "IPAPGothic");
    SubstituteFace("Tahoma", "DejaVu Sans");
    SetCaption("Kelvaro's Game ver.1.2  Linux edition");
    // The caption is the game's own English; a reader of the game's own language hears it in its
    // words, where a Japanese voice would spell out every letter.
    //: The window's caption, "Kelvaro's Game ver.1.2  Linux edition", as a screen reader says
    //: it; in English, the caption itself.
    SetAccessibleName(
        KELVARO_TEXT("Kelvaro", "ケルバロズ ゲーム バージョン 1.2 リナックス エディション"));
    SetClientSize(FormClientWidth, FormClientHeight);
    SetColor(clBtnFace);
    SetFont(FormFont);
    SetIcon("MAINICON");

    Panel1 = new TPanel(this);
    Panel1->SetBounds(Panel1Place.Left, Panel1Place.Top, Panel1Place.Width, Panel1Place.Height);
    Panel1->SetCaption("");
    Panel1->SetTabOrder(0);

    for (std::size_t i = 0; i < std::size(PanelLabels); ++i) {
        this->*PanelLabelFields[i] = MakeLabel(Panel1, PanelLabels[i]);
    }

    // The status label: empty until the computer's first move shows the nim value.
    Label16 = new TLabel(Panel1);
    Label16->SetFont({"ＭＳ ゴシック", -19, clWindowText});
    Label16->SetBounds(Label16Place.Left, Label16Place.Top, Label16Place.Width,
                       Label16Place.Height);
    Label16->SetCaption("");

    const TFont countFont{"Tahoma", -19, clWindowText};
    Edit1 = Place<TEdit>(Panel1, Edit1Place, countFont, 0);
    Edit1->SetText("8");
    Edit2 = Place<TEdit>(Panel1, Edit2Place, countFont, 1);
    Edit2->SetText("8");

    Button1 = Place<TButton>(Panel1, Button1Place, {"ＭＳ Ｐゴシック", -16, clWindowText}, 2);
    Button1->SetCaption(KELVARO_TEXT("Kelvaro", "ＳＥＴ"));
    Button1->OnClick = [this](TObject* sender) { Button1Click(sender); };

    // Tab enters the radio group at its checked button; the arrow keys move the check.
    RadioButton1 = Place<TRadioButton>(Panel1, RadioButton1Place, FormFont, 3);
    RadioButton1->SetCaption(KELVARO_TEXT("Kelvaro", "先手 / 黒"));
    RadioButton1->SetChecked(true);
    RadioButton1->SetTabStop(true);
    RadioButton2 = Place<TRadioButton>(Panel1, RadioButton2Place, FormFont, 4);
    RadioButton2->SetCaption(KELVARO_TEXT("Kelvaro", "後手 / 白"));

    Button2 = Place<TButton>(Panel1, Button2Place, {"ＭＳ ゴシック", -16, clWindowText}, 5);
    Button2->SetCaption(KELVARO_TEXT("Kelvaro", "ＰＬＡＹ"));
    Button2->OnClick = [this](TObject* sender) { Button2Click(sender); };

    // The count boxes are labelled by their labels, for screen readers as for people.
    Label1->SetFocusControl(Edit1);
    Label2->SetFocusControl(Edit2);
    // What a screen reader says for the controls: their texts in words a voice can say. The
    // full-width letters of ＳＥＴ and ＰＬＡＹ are spelled out as character codes, and the kanji
    // of 黒, 白 and the labels are all one "Chinese letter" to the voices of a free desktop, so the
    // names are in kana, and in English the plain words.
    // Orca names a box by its label, so both carry the reading.
    for (auto [label, edit, name] :
         {//: The rows box as a screen reader names it.
          std::tuple{Label1, Edit1, KELVARO_TEXT("Kelvaro", "たての かず")},
          //: The columns box as a screen reader names it.
          std::tuple{Label2, Edit2, KELVARO_TEXT("Kelvaro", "よこの かず")}}) {
        label->SetAccessibleName(name);
        edit->SetAccessibleName(name);
    }
    //: The SET button as a screen reader names it.
    Button1->SetAccessibleName(KELVARO_TEXT("Kelvaro", "セット"));
    //: The first radio button as a screen reader names it: the player, black, moves first.
    RadioButton1->SetAccessibleName(KELVARO_TEXT("Kelvaro", "せんて、くろ"));
    //: The second radio button as a screen reader names it: the computer, white, moves first.
    RadioButton2->SetAccessibleName(KELVARO_TEXT("Kelvaro", "ごて、しろ"));
    //: The PLAY button as a screen reader names it.
    Button2->SetAccessibleName(KELVARO_TEXT("Kelvaro", "プレイ"));

    // The board square, after the panel in the tab order, and so after ＰＬＡＹ.
    BoardArea = new TBoardArea(this);
    BoardArea->SetBounds(0, 0, BoardSquareSize, BoardSquareSize);
    BoardArea->SetTabOrder(1);
    //: The board as a screen reader names it before the first SET.
    BoardArea->SetAccessibleName(KELVARO_TEXT("Kelvaro", "ばん"));
    BoardArea->OnKeyDown = [this](TObject* sender, TKey& key, TShiftState shift) {
        BoardKeyDown(sender, key, shift);
    };
    BoardArea->OnPaintOverlay = [this](TObject* sender, TCanvas& canvas) {
        BoardPaintOverlay(sender, canvas);
    };
    BoardArea->Table.RowCount = [this] {
        return GameState.Position() ? GameState.Position()->RowCount : 0;
    };
    BoardArea->Table.ColCount = [this] {
        return GameState.Position() ? GameState.Position()->ColCount : 0;
    };
    BoardArea->Table.CellName = [this](int r, int c) {
        return CellName(r, c, engine::StateAt(*GameState.Position(), r, c));
    };
    BoardArea->Table.CurrentCell = [this](int& r, int& c) {
        r = CursorCell.Row;
        c = CursorCell.Col;
        return CursorShown();
    };
    BoardArea->Table.CellBox = [this](int r, int c, TRect& rect) {
        const CellBox box = CellBoxOf(Grid, {r, c});
        rect = {box.X1, box.Y1, box.X2, box.Y2};
        return Grid.CellWidth > 0;
    };
    BoardArea->Table.CellAt = [this](int x, int y, int& r, int& c) {
        const auto& board = GameState.Position();
        const auto cell =
            board ? CellAt(Grid, board->RowCount, board->ColCount, x, y) : std::optional<CellRef>();
        if (cell) {
            r = cell->Row;
            c = cell->Col;
        }
        return cell.has_value();
    };

    SetActiveControl(Edit1);

    // Above the client area, which keeps its size and its controls' places.
    BuildMenus();

    OnCreate = [this](TObject* sender) { FormCreate(sender); };
    // What the player chose is kept for the next start.
    OnClose = [this](TObject*) { SaveSettings(); };
    // A click anywhere in the window, on the panel too, takes the marks and the note away.
    OnAnyMouseDown = [this](TObject*) { ClearMarks(); };
    OnMouseDown = [this](TObject* sender, TMouseButton button, TShiftState shift, int x, int y) {
        FormMouseDown(sender, button, shift, x, y);
    };
    OnPaint = [this](TObject* sender) { FormPaint(sender); };
    // The keys of the whole window are heard wherever the focus is.
    KeyPreview = true;
    OnKeyDown = [this](TObject* sender, TKey& key, TShiftState shift) {
        FormKeyDown(sender, key, shift);
    };
}
