// The game with English texts (--lang=en): every label, button, box and accessible name in
// English, the instructions fitting their places, and no text the window shows or speaks, or any
// source marks, left without an English form.
#include "platform/qt/accessible.h"
#include "platform/qt/start_up.h"
#include "platform/qt/translation.h"
#include "platform/texts.h"
#include "tests/support/accessible_events.h"
#include "tests/window/form_fixture.h"
#include "window/panel_layout.h"
#include "window/program.h"

#include <QAccessible>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <QXmlStreamReader>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace {

// Kana, CJK punctuation and ideographs, and the full-width forms: a text holding one of these has
// no English form yet.
bool HasJapanese(const std::string& text) {
    for (const char32_t c : QString::fromStdString(text).toUcs4()) {
        if ((c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) ||
            (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF)) {
            return true;
        }
    }
    return false;
}

class English : public GameWindowTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(platform::UseLanguage("en"));
        GameWindowTest::SetUp();
    }
    void TearDown() override {
        GameWindowTest::TearDown();
        platform::UseLanguage("ja");
    }

    QLabel* LabelOf(platform::TLabel* label) {
        return qobject_cast<QLabel*>(platform::WidgetOf(*label));
    }
    static std::string NameOf(QAccessibleInterface* object) {
        return object->text(QAccessible::Name).toStdString();
    }
    QAccessibleInterface* Accessible(platform::TControl* control) {
        return QAccessible::queryAccessibleInterface(platform::WidgetOf(*control));
    }
};

// The English form of each text, as translations/kelvaro_en.ts gives it: what the game must show.
const std::map<std::string, std::string>& EnglishForms() {
    static const std::map<std::string, std::string> forms = [] {
        std::map<std::string, std::string> read;
        QFile file(QString::fromUtf8(KELVARO_SOURCE_DIR "/translations/kelvaro_en.ts"));
        if (!file.open(QIODevice::ReadOnly)) {
            return read;
        }
        QXmlStreamReader xml(&file);
        std::string source;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) {
                continue;
            }
            if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText().toStdString();
            } else if (xml.name() == QLatin1String("translation")) {
                read[source] = xml.readElementText().toStdString();
            }
        }
        return read;
    }();
    return forms;
}

std::string EnglishOf(const char* japanese) {
    const auto found = EnglishForms().find(japanese);
    return found != EnglishForms().end() ? found->second : "(none in kelvaro_en.ts)";
}

struct Line {
    platform::TLabel* TForm1::*Field;
    const char* Japanese;
    std::string English;
};

// The instructions and the two count labels, top to bottom: the layout's texts, each with the
// label it becomes.
const std::vector<Line>& PanelLines() {
    static const std::vector<Line> lines = [] {
        platform::TLabel* TForm1::*const fields[] = {
            &TForm1::Label3,  &TForm1::Label4,  &TForm1::Label5,  &TForm1::Label6,
            &TForm1::Label7,  &TForm1::Label8,  &TForm1::Label9,  &TForm1::Label10,
            &TForm1::Label11, &TForm1::Label15, &TForm1::Label12, &TForm1::Label13,
            &TForm1::Label14, &TForm1::Label1,  &TForm1::Label2};
        static_assert(std::size(fields) == std::size(PanelLabels));
        std::vector<Line> made;
        for (std::size_t i = 0; i < std::size(fields); ++i) {
            made.push_back({fields[i], PanelLabels[i].Caption, EnglishOf(PanelLabels[i].Caption)});
        }
        return made;
    }();
    return lines;
}

TEST_F(English, LabelsButtonsAndCaption) {
    for (const Line& line : PanelLines()) {
        EXPECT_EQ((Form->*line.Field)->Caption(), line.English);
    }
    EXPECT_EQ(Form->Button1->Caption(), "SET");
    EXPECT_EQ(Form->Button2->Caption(), "PLAY");
    EXPECT_EQ(Form->RadioButton1->Caption(), "First / Black");
    EXPECT_EQ(Form->RadioButton2->Caption(), "Second / White");
    // The caption is English already, and stays as it is.
    EXPECT_TRUE(Form->Caption().starts_with("Kelvaro's Game ver.1.2  "));
    EXPECT_EQ(Form->Label16->Caption(), "");
}

// Each English line fits in the width the widest Japanese line takes in the same font, so the
// panel keeps its right margin; no label is cut off, and none reaches into the next one.
TEST_F(English, EveryLineFitsItsPlace) {
    int widestJapanese = 0;
    for (const Line& line : PanelLines()) {
        const QFontMetrics metrics(LabelOf(Form->*line.Field)->font());
        widestJapanese =
            std::max(widestJapanese, metrics.horizontalAdvance(QString::fromUtf8(line.Japanese)));
    }
    ASSERT_GT(widestJapanese, 100);
    std::vector<QRect> boxes;
    for (const Line& line : PanelLines()) {
        QLabel* label = LabelOf(Form->*line.Field);
        SCOPED_TRACE(line.English);
        const QFontMetrics metrics(label->font());
        const int width = metrics.horizontalAdvance(label->text());
        EXPECT_LE(width, widestJapanese);
        EXPECT_GE(label->width(), width);
        EXPECT_GE(label->height(), metrics.height());
        EXPECT_LE(Form->Panel1->Left() + label->geometry().right() + 1, Form->ClientWidth());
        boxes.push_back(label->geometry());
    }
    // The thirteen instructions, one after the other, and each count label above its box.
    for (std::size_t i = 0; i + 1 < 13; ++i) {
        EXPECT_LE(boxes[i].bottom(), boxes[i + 1].top()) << PanelLines()[i].English;
    }
    EXPECT_LE(boxes[13].bottom(), Form->Edit1->Top());
    EXPECT_LE(boxes[14].bottom(), Form->Edit2->Top());

    // Buttons and radio buttons keep their sizes, and their texts fit inside.
    for (platform::TButton* button : {Form->Button1, Form->Button2}) {
        QWidget* widget = platform::WidgetOf(*button);
        EXPECT_LT(
            widget->fontMetrics().horizontalAdvance(QString::fromStdString(button->Caption())),
            widget->width() - 8);
    }
    for (platform::TRadioButton* radio : {Form->RadioButton1, Form->RadioButton2}) {
        auto* widget = qobject_cast<QRadioButton*>(platform::WidgetOf(*radio));
        ASSERT_NE(widget, nullptr);
        EXPECT_LE(widget->sizeHint().width(), widget->width()) << radio->Caption();
        EXPECT_EQ(widget->width(), 113);
    }
}

struct BoxCase {
    const char* What;
    std::vector<std::string> Position; // set up, then PLAY; empty: SET with the counts below
    const char* Rows;
    const char* Cols;
    const char* Text;
};

TEST_F(English, EveryMessageAndErrorBox) {
    const BoxCase cases[] = {
        {"two blacks", {"BBW"}, "", "", "Error: row 1 has more than one black piece."},
        {"no black", {"BW.", "..W"}, "", "", "Error: row 2 has no black piece."},
        {"two whites", {"B.W", "BWW"}, "", "", "Error: row 2 has more than one white piece."},
        {"no white", {"B.W", "B..", "BW."}, "", "", "Error: row 2 has no white piece."},
        {"trailing space", {}, "8 ", "8", "'8 ' is not an integer."},
        {"full-width digit", {}, "8", "８", "'８' is not an integer."},
        {"negative", {}, "-1", "8", "'-1' is not an integer of 0 or more."},
        {"too large",
         {},
         "4096",
         "1025",
         "The board is too large: rows × columns may be at most 4194304."},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.What);
        std::vector<SeenBox> boxes;
        if (c.Position.empty()) {
            Form->Edit1->SetText(c.Rows);
            Form->Edit2->SetText(c.Cols);
            boxes = WithBoxes([&] { Form->Button1->Click(); });
        } else {
            SetUpPosition(c.Position);
            boxes = WithBoxes([&] { Form->Button2->Click(); });
        }
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].Text, c.Text);
        // The title is the program's name, in every language.
        EXPECT_EQ(boxes[0].Title, platform::Application->Title());
        EXPECT_EQ(boxes[0].Buttons, std::vector<std::string>{"OK"});
    }
}

// The end of a game reads as it always did: those two messages are English already.
TEST_F(English, EndMessagesStayAsTheyAre) {
    SetUpPosition({"BW"});
    Form->RadioButton2->SetChecked(true);
    EXPECT_EQ(TextsOf([&] { Form->Button2->Click(); }),
              (std::vector<std::string>{"Congratulation!! You Win!!", "Computer Win!!"}));
}

TEST_F(English, AccessibleNames) {
    SetUpPosition({"B.W", "WB."});
    EXPECT_EQ(NameOf(Accessible(Form->Edit1)), "Rows");
    EXPECT_EQ(NameOf(Accessible(Form->Edit2)), "Columns");
    EXPECT_EQ(NameOf(Accessible(Form->Button1)), "SET");
    EXPECT_EQ(NameOf(Accessible(Form->RadioButton1)), "first, black");
    EXPECT_EQ(NameOf(Accessible(Form->RadioButton2)), "second, white");
    EXPECT_EQ(NameOf(Accessible(Form->Button2)), "PLAY");
    QAccessibleInterface* table = Accessible(Form->BoardArea);
    EXPECT_EQ(NameOf(table), "Board of 2 rows and 3 columns");
    QAccessibleTableInterface* cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(NameOf(cells->cellAt(0, 0)), "black, row 1, column 1");
    EXPECT_EQ(NameOf(cells->cellAt(0, 1)), "empty, row 1, column 2");
    EXPECT_EQ(NameOf(cells->cellAt(1, 0)), "white, row 2, column 1");
    // A cell that changes is named anew in English.
    PressCell(0, 1);
    EXPECT_EQ(NameOf(cells->cellAt(0, 1)), "black, row 1, column 2");
}

// Every text the window can show or speak: what each accessible object of the window says (its
// name, description, value and text; the board's cells in each of their states), every label's
// and button's text, and every box. Not one of them may be left in Japanese.
TEST_F(English, NoTextTheWindowShowsOrSpeaksIsLeftInJapanese) {
    std::vector<std::string> texts;
    // Every box and what a reader hears of it: its text, its title and its buttons. Return walks
    // a help through all its parts, and says Yes to a question.
    const auto boxesOf = [&](const std::function<void()>& action) {
        for (const SeenBox& box : WithBoxes(action, Qt::Key_Return)) {
            texts.push_back(box.Title);
            texts.push_back(box.Text);
            texts.push_back(box.Spoken);
            texts.push_back(box.SpokenTitle);
            texts.insert(texts.end(), box.Buttons.begin(), box.Buttons.end());
            texts.insert(texts.end(), box.SpokenButtons.begin(), box.SpokenButtons.end());
        }
    };
    for (const BoxCase& c : {BoxCase{"", {}, "8 ", "8", ""}, BoxCase{"", {}, "-1", "8", ""},
                             BoxCase{"", {}, "4096", "4096", ""}}) {
        Form->Edit1->SetText(c.Rows);
        Form->Edit2->SetText(c.Cols);
        boxesOf([&] { Form->Button1->Click(); });
    }
    for (const std::vector<std::string>& position :
         {std::vector<std::string>{"BBW"}, {"BW."}, {"BWW"}, {"B.."}}) {
        SetUpPosition(position);
        boxesOf([&] { Form->Button2->Click(); });
    }
    // The window's own keys, and what they say, refused and acting: before SET, in set-up and in
    // a game, and the help box.
    std::vector<testsupport::SeenEvent> said;
    platform::SetAccessibleEventSink(testsupport::RecordInto(said));
    const auto keys = [&] {
        for (const auto& [key, shift] :
             std::vector<std::pair<platform::TKey, platform::TShiftState>>{{'Z', platform::ssCtrl},
                                                                           {'Y', platform::ssCtrl},
                                                                           {'H', 0},
                                                                           {'L', 0},
                                                                           {'V', 0},
                                                                           {'R', 0},
                                                                           {'B', 0}}) {
            platform::TKey pressed = key;
            boxesOf([&] { Form->OnKeyDown(Form, pressed, shift); });
        }
    };
    Form->Edit1->SetText("8");
    Form->Edit2->SetText("8");
    platform::TKey n = 'N';
    Form->OnKeyDown(Form, n, 0);
    keys();
    SetUpPosition({"B..W", "BW..", ".B.W"});
    keys();
    boxesOf([&] { Form->Button2->Click(); });
    keys();
    PressCell(0, 1);
    keys();
    // N in the game asks first; Return says Yes.
    n = 'N';
    boxesOf([&] { Form->OnKeyDown(Form, n, 0); });
    Set("3", "1"); // a board of one column: N has no room for two pieces
    n = 'N';
    Form->OnKeyDown(Form, n, 0);
    SetUpPosition({"B..W"});
    n = 'N';
    Form->OnKeyDown(Form, n, 0);
    platform::TKey help = platform::vkF1;
    boxesOf([&] { Form->OnKeyDown(Form, help, 0); });
    platform::SetAccessibleEventSink(nullptr);
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& text) {
        return text.rfind("Keys\nCtrl+Z: take back", 0) == 0;
    })) << "the help box in English";
    EXPECT_GE(said.size(), 12u);
    for (const testsupport::SeenEvent& event : said) {
        texts.push_back(event.Name);
    }
    SetUpPosition({"B.W"});
    std::vector<QAccessibleInterface*> open{
        QAccessible::queryAccessibleInterface(platform::WidgetOf(*Form))};
    int objects = 0;
    while (!open.empty()) {
        QAccessibleInterface* object = open.back();
        open.pop_back();
        ++objects;
        for (const QAccessible::Text kind :
             {QAccessible::Name, QAccessible::Description, QAccessible::Value}) {
            texts.push_back(object->text(kind).toStdString());
        }
        if (QAccessibleTextInterface* text = object->textInterface()) {
            texts.push_back(text->text(0, text->characterCount()).toStdString());
        }
        if (QAccessibleTableInterface* table = object->tableInterface()) {
            for (int r = 0; r < table->rowCount(); ++r) {
                for (int c = 0; c < table->columnCount(); ++c) {
                    texts.push_back(NameOf(table->cellAt(r, c)));
                }
            }
        }
        for (int i = 0; i < object->childCount(); ++i) {
            open.push_back(object->child(i));
        }
    }
    // The form, the panel and its 22 controls, and the board area.
    EXPECT_GE(objects, 25);
    for (platform::TLabel* label :
         {Form->Label1, Form->Label2, Form->Label3, Form->Label4, Form->Label5, Form->Label6,
          Form->Label7, Form->Label8, Form->Label9, Form->Label10, Form->Label11, Form->Label12,
          Form->Label13, Form->Label14, Form->Label15, Form->Label16}) {
        texts.push_back(label->Caption());
    }
    for (const std::string& text : texts) {
        EXPECT_FALSE(HasJapanese(text)) << text;
    }
    // The cells in each state were among them.
    for (const char* name :
         {"black, row 1, column 1", "empty, row 1, column 2", "white, row 1, column 3",
          "Error: row 1 has no white piece.", "Not in a game: press PLAY first",
          "There is no move to take back", "White has not moved yet"}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), name), texts.end()) << name;
    }
}

// The string literals of a C++ source, comments left out; escapes are kept as written, which is
// all the player's texts need.
std::vector<std::string> StringLiterals(const std::string& code) {
    std::vector<std::string> literals;
    std::size_t i = 0;
    while (i < code.size()) {
        if (code.compare(i, 2, "//") == 0) {
            i = code.find('\n', i);
        } else if (code.compare(i, 2, "/*") == 0) {
            i = code.find("*/", i + 2);
            i = i == std::string::npos ? i : i + 2;
        } else if (code[i] == '"' || code[i] == '\'') {
            const char quote = code[i];
            std::string literal;
            for (++i; i < code.size() && code[i] != quote; ++i) {
                if (code[i] == '\\') {
                    literal += code[i++];
                }
                literal += code[i];
            }
            ++i;
            if (quote == '"') {
                literals.push_back(literal);
            }
        } else {
            ++i;
        }
    }
    return literals;
}

// However a text reaches the player, it is written in the sources; so every Japanese text in the
// game's sources must have its English form, or the game would show it untranslated. Only the
// names of the fonts the form asks for are Japanese and never shown.
TEST(EnglishTexts, EveryJapaneseTextInTheSourcesHasAnEnglishForm) {
    // And the name of Japanese in Japanese, as a choice of language shows a language in every
    // language.
    const std::set<std::string> fontNames = {"ＭＳ ゴシック", "ＭＳ Ｐゴシック", "日本語"};
    ASSERT_TRUE(platform::UseLanguage("en"));
    int found = 0;
    for (const char* folder : {"engine", "platform", "window"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(
                 std::filesystem::path(KELVARO_SOURCE_DIR) / folder)) {
            const std::string ending = entry.path().extension().string();
            if (ending != ".cpp" && ending != ".h") {
                continue;
            }
            std::ifstream file(entry.path());
            std::stringstream code;
            code << file.rdbuf();
            for (const std::string& literal : StringLiterals(code.str())) {
                if (!HasJapanese(literal) || fontNames.contains(literal)) {
                    continue;
                }
                ++found;
                const std::string english = platform::Translate(literal);
                EXPECT_FALSE(HasJapanese(english))
                    << entry.path().string() << ": \"" << literal << "\" has no English form";
            }
        }
    }
    platform::UseLanguage("ja");
    // The 31 texts of the game when this was written; the scan itself must not go blind.
    EXPECT_GE(found, 31);
}

TEST(EnglishTexts, FormatFillsTheTranslatedTemplate) {
    EXPECT_EQ(platform::Format("エラー：%1行に白がありません。", {"12"}),
              "エラー：12行に白がありません。");
    ASSERT_TRUE(platform::UseLanguage("en"));
    EXPECT_EQ(platform::Format("エラー：%1行に白がありません。", {"12"}),
              "Error: row 12 has no white piece.");
    // A part is never read for markers: a typed "%2" stays as typed.
    EXPECT_EQ(platform::Format("くろ %1ぎょう %2れつ", {"%2", "5"}), "black, row %2, column 5");
    // A text without a translation keeps its own bytes.
    EXPECT_EQ(platform::Translate("Computer Win!!"), "Computer Win!!");
    platform::UseLanguage("ja");
    EXPECT_EQ(platform::Translate("ＳＥＴ"), "ＳＥＴ");
}

struct LanguageCase {
    const char* What;
    std::vector<std::string> Arguments;
    std::optional<int> Status;
    std::string Language;
    std::string Errors;
};

// The language comes from the command line only; the locale never changes it.
TEST(EnglishTexts, CommandLineChoosesTheLanguage) {
    const std::string refusal = "Kelvaro: no texts in the language 'fr'; --lang takes ja, en\n";
    const LanguageCase cases[] = {
        {"none", {}, std::nullopt, "ja", ""},
        {"equals", {"--lang=en"}, std::nullopt, "en", ""},
        {"separate", {"--lang", "en"}, std::nullopt, "en", ""},
        {"own language", {"--lang=ja"}, std::nullopt, "ja", ""},
        {"with Qt options", {"-platform", "offscreen", "--lang", "en"}, std::nullopt, "en", ""},
        {"unknown", {"--lang=fr"}, 2, "ja", refusal},
        {"unknown, separate", {"--lang", "fr"}, 2, "ja", refusal},
        // A language typed as locales are written means that language.
        {"capitals", {"--lang=EN"}, std::nullopt, "en", ""},
        {"with a territory", {"--lang=en_US"}, std::nullopt, "en", ""},
        {"a locale's name", {"--lang=en_GB.UTF-8"}, std::nullopt, "en", ""},
        {"a locale's name, separate", {"--lang", "en_US.UTF-8"}, std::nullopt, "en", ""},
        {"a tag's hyphen", {"--lang=en-GB"}, std::nullopt, "en", ""},
        {"a modifier", {"--lang=ja_JP.eucJP@mod"}, std::nullopt, "ja", ""},
        {"a locale of another language",
         {"--lang=fr_FR.UTF-8"},
         2,
         "ja",
         "Kelvaro: no texts in the language 'fr_FR.UTF-8'; --lang takes ja, en\n"},
        {"a language's name",
         {"--lang=English"},
         2,
         "ja",
         "Kelvaro: no texts in the language 'English'; --lang takes ja, en\n"},
        {"no language before the territory",
         {"--lang=_US"},
         2,
         "ja",
         "Kelvaro: no texts in the language '_US'; --lang takes ja, en\n"},
        {"empty",
         {"--lang="},
         2,
         "ja",
         "Kelvaro: no texts in the language ''; --lang takes ja, en\n"},
        {"no value",
         {"--lang"},
         2,
         "ja",
         "Kelvaro: option '--lang' needs a value; 'Kelvaro --help' lists the options\n"},
    };
    const std::map<std::string, std::string> environment = {{"QT_QPA_PLATFORM", "offscreen"},
                                                            {"LANG", "en_US.UTF-8"},
                                                            {"LC_ALL", "en_US.UTF-8"},
                                                            {"LANGUAGE", "en"}};
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(c.What);
        std::ostringstream out, errors;
        const platform::StartOptions options = platform::ReadStartOptions(
            c.Arguments,
            {"Kelvaro's Game", "1.2", "a board game", KelvaroNoun, KelvaroTranslations, {}},
            "Kelvaro",
            [&](const char* name) {
                const auto found = environment.find(name);
                return found != environment.end() ? found->second : std::string();
            },
            out, errors);
        EXPECT_EQ(options.ExitStatus, c.Status);
        EXPECT_EQ(errors.str(), c.Errors);
        if (!c.Status) {
            EXPECT_EQ(options.Language, c.Language);
        }
    }
}

TEST(EnglishTexts, HelpNamesTheLanguages) {
    std::ostringstream out, errors;
    platform::ReadStartOptions(
        {"--help"},
        {"Kelvaro's Game", "1.2", "a board game", KelvaroNoun, KelvaroTranslations,
         KelvaroHelpNote},
        "Kelvaro", [](const char*) { return std::string(); }, out, errors);
    EXPECT_NE(out.str().find("  --lang=LANGUAGE     show the texts in LANGUAGE: ja, en\n"),
              std::string::npos)
        << out.str();
    // Where the keys are listed, the screen reader's among them.
    EXPECT_NE(out.str().find("are listed under Keys in the manual page Kelvaro(6)."),
              std::string::npos)
        << out.str();
}

} // namespace
