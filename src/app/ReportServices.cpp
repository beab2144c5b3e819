#include "app/ReportServices.h"

#include "app/App.h"
#include "controls/pictures/AppPictures.h"
#include "controls/platform/Platform.h"
#include "reports/PDFModule.h"

#include <QDir>
#include <QStandardPaths>
#include <QUrl>

void InstallReportServices()
{
    PDFModule::chooseSaveFile.install([](const QString& name, const QString& filter) {
        // Proposed in the user's documents folder.
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        return Platform::chooseSaveFile(QStringLiteral("Als PDF speichern"), QDir(folder).filePath(name), filter);
    });
    PDFModule::openFile.install([](const QString& path) { Platform::openUrl(QUrl::fromLocalFile(path)); });
    PDFModule::showMessage.install([](const QString& message) { App()->showMessage(message); });
    PDFModule::logo.install([] { return AppPictures::get(QStringLiteral("logo_d")); });
}
