#pragma once
// A report test: the engine in its start-up state, the report defaults, a
// logo of known colours, and fake seams that save into a folder of the test's
// own and record what the report proposed, opened and said.
#include "engine/EngineTestSupport.h"
#include "reports/PDFModule.h"
#include "pdf_reader.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>

// The logo the tests hand in: a blue bar in a transparent margin.
inline QImage testLogo()
{
    QImage img(240, 80, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.fillRect(QRect(40, 20, 160, 40), QColor(0x20, 0x40, 0xC0));
    return img;
}

class ReportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // To look at what a test wrote: ZELVO_KEEP_REPORTS=1 keeps the folder.
        if (qEnvironmentVariableIsSet("ZELVO_KEEP_REPORTS")) {
            dir.setAutoRemove(false);
            std::printf("reports in %s\n", qPrintable(dir.path()));
        }
        resetEngine();
        PDFModule::ReadPDFDefaults();
        PDFModule::logo.set([picture = testLogo()] { return picture; });
        fakeServices();
    }
    void TearDown() override
    {
        PDFModule::logo.set({});
        PDFModule::ReadPDFDefaults();
    }

    // Where the fake dialog saves: the proposed name in the test's folder,
    // unless a test chose another path (or cancels).
    QString chosenPath(const QString& proposedName)
    {
        proposed << proposedName;
        if (cancel)
            return QString();
        return choose.isEmpty() ? dir.filePath(proposedName) : choose;
    }

    // The one file the last report wrote.
    QString written() const
    {
        return opened.isEmpty() ? QString() : opened.last();
    }

    QTemporaryDir dir;
    QStringList proposed;
    QStringList filters;
    QStringList opened;
    QStringList messages;
    QString choose;
    bool cancel = false;
    Seams::ScopedFakes fakes;
    // The save dialog, the file opener and the message box of the program.
    void fakeServices()
    {
        PDFModule::chooseSaveFile.set([this](const QString& name, const QString& filter) {
            filters << filter;
            return chosenPath(name);
        });
        PDFModule::openFile.set([this](const QString& path) { opened << path; });
        PDFModule::showMessage.set([this](const QString& message) { messages << message; });
    }
};
