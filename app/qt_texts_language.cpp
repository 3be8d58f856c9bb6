#include "app/qt_texts_language.h"

#include "languages/interface_languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include <string_view>

namespace {

// Qt keeps its translators for the whole application: the one of its own words is a child
// of the application object, found by this name.
constexpr const char* TranslatorName = "QtTextsTranslator";

// The catalogue's name without its ending: "qt_de".
QString CatalogueName(std::uint8_t language)
{
    const window_texts::InterfaceLanguage* chosen = window_texts::FindInterfaceLanguage(language & 0x7F);
    if (!chosen || std::string_view(chosen->LocaleName) == "en")
        return {};
    return QStringLiteral("qt_") + QString::fromLatin1(chosen->LocaleName);
}

QString CatalogueFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

} // namespace

QString QtTextsCatalogue(std::uint8_t language)
{
    const QString name = CatalogueName(language);
    return name.isEmpty() ? QString() : QDir(CatalogueFolder()).filePath(name + QStringLiteral(".qm"));
}

void SetQtTextsLanguage(std::uint8_t language)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return;
    auto* current = application->findChild<QTranslator*>(TranslatorName, Qt::FindDirectChildrenOnly);
    const QString catalogue = QtTextsCatalogue(language);
    // Loading the same words again would only make every window retranslate itself.
    if (current ? current->filePath() == catalogue : catalogue.isEmpty())
        return;
    delete current; // which takes it out of the application's translators
    if (catalogue.isEmpty())
        return;
    auto* translator = new QTranslator(application);
    translator->setObjectName(TranslatorName);
    // The catalogue names the catalogues of Qt's modules it is made of, found beside it.
    if (translator->load(CatalogueName(language), CatalogueFolder()))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}
