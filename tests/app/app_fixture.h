#pragma once
// A program home of its own (ZELVO_HOME), the configuration folder in test
// mode, and an exit that is only recorded.
#include "app/App.h"
#include "common/TestOverrides.h"
#include "controls/platform/Platform.h"
#include "controls/platform/WindowExtensions.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

class AppShellFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(userHome.isValid());
        NewAppInstance();
        ApplicationAddMenuHandlers();
        App()->resetForTests();
        App()->setExitHandler([this](int code) { exits << code; });
        App()->setMessageHandler([this](const QString& text) { messages << text; });
        Platform::setUrlOpener([this](const QUrl& url) { opened << url; });
        WindowExtensions::setAlphaObserver([this](QWidget*, float a) { alphas << a; });
    }
    void TearDown() override
    {
        WindowExtensions::setAlphaObserver(nullptr);
        Platform::reset();
        App()->setMessageHandler(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QTemporaryDir home;
    QTemporaryDir userHome;
    HomeOverride homeOverride{home.path()};
    // A user folder of this test's own, so that tests running side by side
    // never share a preferences file.
    EnvOverride userHomeOverride{"HOME", userHome.path().toUtf8()};
    QList<int> exits;
    QStringList messages;
    QList<QUrl> opened;
    QList<float> alphas;
};
