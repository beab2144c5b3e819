#include "app/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

bool LoadQtTranslation()
{
    static QPointer<QTranslator> loaded;
    if (loaded)
        return true;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || !QCoreApplication::installTranslator(translator)) {
        qWarning("Zelvo digital: Qt's German translation (qtbase_de.qm, package qt6-translations-l10n) "
                 "was not found; Qt's standard texts stay English.");
        delete translator;
        return false;
    }
    loaded = translator;
    return true;
}
