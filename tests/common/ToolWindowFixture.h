#pragma once
// A tool window in the program as the user meets it: the sample collections
// of the build scanned and their CMYK books read, the engine in its start-up
// state, the tool table installed, every seam and module global put back
// afterwards. Tools are opened through the tool registry, as the palette
// opens them. Link the test with zelvo_app.
//
//   class NextWindow : public ToolWindowTest {};
//   TEST_F(NextWindow, Opens) {
//       auto* w = openTool<class wndNext>(ToolRegistry::Tool::Next);
//       ASSERT_TRUE(w);
//   }
#include "app/ToolRegistry.h"
#include "colourinput/FanSelector.h"
#include "common/ModuleRestore.h"
#include "controls/platform/Platform.h"
#include "data/CSFiles.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>

class ToolWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString folder = sampleHomeFolder() + QStringLiteral("/Color Systems");
        if (!QFileInfo::exists(folder))
            GTEST_SKIP() << "no sample collections in " << folder.toStdString();
        ColorEngineSetup::BuildCMYKSTEPS();
        RGBSpaceConstants::Observer = 0;
        RGBSpaceConstants::BuildDefaultProfile(true);
        ColorEngineSetup::SetCalibrationCore();
        NumberFormat::setDisplayLocale(QLocale());
        FanSelector::Init();
        CSFiles::CSystemsFolder = folder;
        CSFiles::ScanAllSystemsWithProgress(folder);
        CSFiles::ReadGroups();
        CSFiles::ReadCMYKAtlasValues(folder);
        ToolRegistry::clear();
        ToolRegistry::installTools();
    }
    void TearDown() override
    {
        for (QPointer<QWidget>& w : opened_)
            if (w)
                delete w.data();
        ToolRegistry::clear();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Opens the tool through the registry (shown, in front); nullptr when the
    // window is not of class W.
    template <class W>
    W* openTool(ToolRegistry::Tool tool)
    {
        QWidget* w = ToolRegistry::open(tool);
        opened_ << w;
        return qobject_cast<W*>(w);
    }

    // Closes the window as its close box does and lets its deferred delete run.
    static void closeAndForget(QWidget* window)
    {
        if (!window)
            return;
        window->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    Platform::ScopedFakes fakes;
    HomeOverride home{sampleHomeFolder()};
    CollectionsRestore collections;
    CMYKBooksRestore books;
    WorkingSpaceRestore workingSpace;
    DisplayLocaleRestore locale;

private:
    QList<QPointer<QWidget>> opened_;
};
