// The reports reach the user through the application: its save dialog, its
// launcher for the written file, its message box and its report logo.
#include "app/ReportServices.h"
#include "app_fixture.h"
#include "controls/pictures/AppPictures.h"
#include "reports/PDFModule.h"

#include <QDir>
#include <QFileInfo>

namespace {

class ReportServicesTest : public AppShellFixture {
protected:
    void TearDown() override
    {
        PDFModule::chooseSaveFile.install({});
        PDFModule::openFile.install({});
        PDFModule::showMessage.install({});
        PDFModule::logo.install({});
        AppShellFixture::TearDown();
    }

    static PDFDocument onePage()
    {
        PDFDocument doc;
        PDFPage page;
        PDFModule::WriteHeadersAndFooters(page, QStringLiteral("Zelvo digital • Test"));
        doc.AppendPage(std::move(page));
        return doc;
    }
};

TEST_F(ReportServicesTest, ReportsSaveThroughTheDialogOpenTheFileAndSpeakThroughTheMessageBox)
{
    InstallReportServices();
    ASSERT_TRUE(PDFModule::logo);
    EXPECT_EQ(PDFModule::logo(), AppPictures::get(QStringLiteral("logo_d")));

    QStringList asked;
    QString answer = home.filePath(QStringLiteral("bericht.pdf"));
    Platform::setSaveFileChooser([&](const QString& caption, const QString& proposed, const QString& filter) {
        asked << caption << proposed << filter;
        return answer;
    });
    PDFModule::SaveReport(onePage(), QStringLiteral("Test*bericht"));
    ASSERT_EQ(asked.size(), 3);
    EXPECT_EQ(QFileInfo(asked[1]).fileName(), QStringLiteral("Testbericht.pdf"));
    EXPECT_TRUE(QFileInfo::exists(answer));
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(answer)});
    EXPECT_TRUE(messages.isEmpty());

    // A folder that is not there: the program's message, nothing opened.
    answer = home.filePath(QStringLiteral("fehlt/bericht.pdf"));
    PDFModule::SaveReport(onePage(), QStringLiteral("Test"));
    EXPECT_EQ(messages, QStringList{PDFModule::SaveFileBusy});
    EXPECT_EQ(opened.size(), 1);
}

} // namespace
