// The player's texts in another language through Qt's own QTranslator, so that a translator
// adds a language with Qt Linguist alone: a <prefix><code>.ts file whose source texts are the
// program's own, compiled into the program as :/i18n/<prefix><code>.qm.
#include "platform/qt/translation.h"

#include "platform/qt/convert.h"
#include "platform/texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QTranslator>

#include <algorithm>

namespace platform {

namespace {

const QString Folder = QStringLiteral(":/i18n");
const QString Ending = QStringLiteral(".qm");

// Where the program's translations are, and so the context of every marked text.
TTranslations& Files() {
    static TTranslations files;
    return files;
}

// The translator belongs to the Qt application and goes with it; a text looked up after that
// is shown as written.
QPointer<QTranslator>& Current() {
    static QPointer<QTranslator> translator;
    return translator;
}

std::string Lookup(const std::string& source) {
    QTranslator* translator = Current();
    if (translator == nullptr) {
        return source;
    }
    const QString text = translator->translate(Files().Context.c_str(), source.c_str());
    // A text without a translation keeps its own bytes.
    return text.isNull() ? source : FromQString(text);
}

} // namespace

std::vector<std::string> AvailableLanguages(const TTranslations& files) {
    const QString prefix = ToQString(files.FilePrefix);
    std::vector<std::string> codes;
    const QStringList found =
        QDir(Folder).entryList({prefix + QLatin1Char('*') + Ending}, QDir::Files, QDir::Name);
    for (const QString& file : found) {
        const QString code = file.mid(prefix.size(), file.size() - prefix.size() - Ending.size());
        if (!code.isEmpty() && code != QLatin1String(OwnLanguage)) {
            codes.push_back(FromQString(code));
        }
    }
    codes.insert(codes.begin(), OwnLanguage);
    return codes;
}

void SetTranslations(const TTranslations& files) {
    Files() = files;
}

const TTranslations& CurrentTranslations() {
    return Files();
}

bool UseLanguage(const std::string& code) {
    const TTranslations& files = Files();
    if (code == OwnLanguage) {
        delete Current();
        SetTranslateFunction(nullptr);
        return true;
    }
    const std::vector<std::string> codes = AvailableLanguages(files);
    if (std::find(codes.begin(), codes.end(), code) == codes.end()) {
        return false;
    }
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(Folder + QLatin1Char('/') + ToQString(files.FilePrefix) +
                          ToQString(code) + Ending)) {
        delete translator;
        return false;
    }
    delete Current();
    Current() = translator;
    // Installed, so that Qt's own translate() finds the texts as well.
    QCoreApplication::installTranslator(translator);
    SetTranslateFunction(Lookup);
    return true;
}

} // namespace platform
