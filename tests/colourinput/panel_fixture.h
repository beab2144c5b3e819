#pragma once
// What the colour input panel tests share: the engine in its start-up state
// with small hand-made CMYK books, a host window that embeds the panel at
// (7, 7), and colour-system files written into a folder of the test's own.
#include "colourinput/ColorInputPanel.h"
#include "common/ModuleRestore.h"
#include "common/QtPrinters.h"
#include "controls/lists/DoubleEditField.h"
#include "controls/platform/Platform.h"
#include "controls/buttons/PopupMenu.h"
#include "controls/lists/RegisteredListBox.h"
#include "controls/lists/SearchField.h"
#include "controls/lists/editfieldTimer.h"
#include "data/CSFiles.h"
#include "data/collection_fixtures.h"
#include "engine/CMYKLookup.h"
#include "engine/EngineTestSupport.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <vector>

namespace paneltest {

// A book patch: its name carries page, row and column, then C, M, Y and K.
inline EasyColor patch(double L, double a, double b, int c, int m, int y, int k)
{
    return EasyColor(L, a, b, QStringLiteral("001001001%1%2%3%4")
                                  .arg(c, 3, 10, QLatin1Char('0'))
                                  .arg(m, 3, 10, QLatin1Char('0'))
                                  .arg(y, 3, 10, QLatin1Char('0'))
                                  .arg(k, 3, 10, QLatin1Char('0')));
}

// The fixture's CMYK book K: the start colour (60, -50, 50) lies nearest to
// the green patch by far.
inline std::vector<EasyColor> fixtureBookK()
{
    return {patch(95, 0, 2, 0, 0, 5, 0),     patch(62, -48, 47, 70, 0, 100, 0), patch(50, 70, 50, 0, 90, 90, 0),
            patch(40, 10, -60, 90, 70, 0, 0), patch(20, 0, 0, 60, 50, 50, 90), patch(55, -60, 10, 80, 0, 40, 0)};
}

// The conversion book: nodes are zero except those the tests type.
struct Node {
    int c, m, y, k;
    double L, a, b;
};
// 70/0/100/0 is the book's CMYK for the start colour: it prints a little
// darker than the colour itself.
inline const Node kNodes[] = {
    {40, 0, 100, 0, 70, -40, 60}, {70, 0, 100, 0, 52, -58, 38}, {0, 90, 90, 0, 48, 68, 52}, {0, 0, 0, 0, 96, 0, 1}};

class PanelEnvironment {
public:
    PanelEnvironment()
    {
        resetEngine();
        NumberFormat::setDisplayLocale(QLocale());
        CMYKBooks::Lab2CMYKArrayK = fixtureBookK();
        CMYKBooks::CMYK2LabBig.assign(65536, CMYKToLabColor());
        for (const Node& n : kNodes)
            CMYKBooks::CMYK2LabBig[size_t(ColorEngineSetup::labIndexKey(n.c, n.m, n.y, n.k))] =
                CMYKToLabColor(n.L, n.a, n.b);
    }
    ~PanelEnvironment() { PopupMenu::reset(); }

    QString systemsFolder() const { return home_.path() + QStringLiteral("/Color Systems"); }

    // Writes a colour system of these records (name "label#value#Zelvo", L, a, b)
    // and registers it; with a fan, also a fan file of one strip.
    struct Record {
        QByteArray name;
        float L, a, b;
    };
    QString addSystem(const QString& name, const std::vector<Record>& records, bool withFan = false)
    {
        QByteArray bytes = fixture::header("clf", name.toUtf8());
        for (const Record& r : records)
            fixture::record(bytes, r.name, r.L, r.a, r.b);
        const QString path = fixture::write(systemsFolder(), name + QStringLiteral(".vtq"), bytes);
        CSFiles::ColorSystems.insert(name, path);
        if (withFan) {
            QByteArray fan;
            for (int v : {0, 1, 9999}) {
                fan.append(char(v & 0xFF));
                fan.append(char((v >> 8) & 0xFF));
            }
            fixture::write(systemsFolder() + QStringLiteral("/Fans"), name + QStringLiteral(".fan"), fan);
        }
        return path;
    }
    // A system of n generated colours "Ton 0" .. "Ton n-1".
    QString addGeneratedSystem(const QString& name, int n, bool withFan = false)
    {
        std::vector<Record> records;
        for (int i = 0; i < n; ++i)
            records.push_back({QByteArray("Ton ") + QByteArray::number(i), float(20 + (i * 7) % 70),
                               float((i * 13) % 100 - 50), float((i * 29) % 100 - 50)});
        return addSystem(name, records, withFan);
    }

private:
    // Made before the constructor's body changes what they keep.
    DisplayLocaleRestore locale_;
    CMYKBooksRestore books_;
    CollectionsRestore collections_;
    QTemporaryDir home_;
    HomeOverride homeOverride_{home_.path()};
};

// A window that embeds the panel at (7, 7), 240 wide and `height` high, as the
// tool windows do, and records the panel's events in order.
class Host : public QWidget {
public:
    explicit Host(int height = 430)
    {
        setStyleSheet(QString());
        QPalette pal = palette();
        pal.setColor(QPalette::Window, QColor(0x33, 0x33, 0x33));
        setPalette(pal);
        setAutoFillBackground(true);
        resize(254, height + 14);
        panel = new ColorInputPanel(this);
        panel->setGeometry(7, 7, 240, height);
        QObject::connect(panel, &ColorInputPanel::ColorChanged, [this](CompleteColor& c, const QString& name) {
            log << QStringLiteral("ColorChanged(%1)").arg(name);
            colourArg = &c;
            labelAtEvent = c.ColorLabel;
        });
        QObject::connect(panel, &ColorInputPanel::SystemChanged, [this](const QString& name, bool loaded) {
            log << QStringLiteral("SystemChanged(%1,%2)").arg(name, loaded ? "true" : "false");
        });
        QObject::connect(panel, &ColorInputPanel::ShowPipette, [this] { log << QStringLiteral("ShowPipette"); });
        QObject::connect(panel, &ColorInputPanel::NameChanged,
                         [this](const QString& name) { log << QStringLiteral("NameChanged(%1)").arg(name); });
        QObject::connect(panel, &ColorInputPanel::ShowFan,
                         [this](const SystemColours& colours, const QString& name, bool show) {
                             log << QStringLiteral("ShowFan(%1,%2)").arg(name, show ? "true" : "false");
                             fanColours = colours;
                         });
        QObject::connect(panel, &ColorInputPanel::FanChanged, [this](const SystemColours& colours, const QString& name) {
            log << QStringLiteral("FanChanged(%1)").arg(name);
            fanColours = colours;
        });
        QObject::connect(panel, &ColorInputPanel::FanAvailable, [this](bool available) {
            log << QStringLiteral("FanAvailable(%1)").arg(available ? "true" : "false");
        });
    }

    // Shows the window and makes it active, so that focus events arrive; the
    // fields then report typing after `delayMs` instead of 550 ms.
    void showActive(int delayMs = 5)
    {
        show();
        QApplication::setActiveWindow(this);
        EXPECT_TRUE(QTest::qWaitForWindowActive(this));
        for (int g = 0; g < 4; ++g)
            for (int i = 0; i < (g == 3 ? 4 : 3); ++i)
                field(g, i)->vTimer->setInterval(delayMs);
        panel->srcColors()->tmrAction->setInterval(delayMs);
    }

    DoubleEditField* field(int group, int index) const
    {
        switch (group) {
        case 0:
            return panel->efRGB(index);
        case 1:
            return panel->efHLC(index);
        case 2:
            return panel->efLab(index);
        default:
            return panel->efCMYK(index);
        }
    }
    QStringList texts(int group) const
    {
        QStringList t;
        for (int i = 0; i < (group == 3 ? 4 : 3); ++i)
            t << field(group, i)->text();
        return t;
    }
    // Waits until the delayed reports of every field and of the search field
    // have arrived, and those they set off in turn.
    void settle()
    {
        const auto pending = [this] {
            for (int g = 0; g < 4; ++g)
                for (int i = 0; i < (g == 3 ? 4 : 3); ++i)
                    if (field(g, i)->vTimer->isActive())
                        return true;
            return panel->srcColors()->tmrAction->isActive();
        };
        EXPECT_TRUE(QTest::qWaitFor([&] { return !pending(); }, 10000)) << "a delayed report never came";
    }
    QString takeLog()
    {
        const QString s = log.join(QLatin1Char(' '));
        log.clear();
        return s;
    }

    ColorInputPanel* panel = nullptr;
    QStringList log;
    CompleteColor* colourArg = nullptr;
    QString labelAtEvent;
    SystemColours fanColours;
};

// The display number as the fields write it, in the current display locale.
inline QString shown(double v, const char* mask)
{
    return NumberFormat::formatNumber(v, QString::fromLatin1(mask));
}

} // namespace paneltest
