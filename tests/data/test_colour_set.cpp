// Colour sets: the model, the ".nvms" file and its dialogs, damaged files and failed saves.
#include "data/DezideVezaSet.h"
#include "engine/Seam.h"

#include "test_fan_support.h"
#include "common/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using fantest::makeSystem;

const QString kSep = QString(QChar(0x05));
const QString kField = QString(QChar(0xF8FF));

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A list box stand-in for the order list: rows of cells and a selection.
class TestOrderList : public OrderList {
public:
    std::vector<QStringList> rows;
    int selected = -1;
    int height = 420;
    int rowHeight = 0;
    void DeleteAllRows() override { rows.clear(); }
    void AddRow(const QStringList& cells) override { rows.push_back(cells); }
    int ListCount() const override { return static_cast<int>(rows.size()); }
    QString Cell(int row, int column) const override { return rows.at(row).value(column); }
    int ListIndex() const override { return selected; }
    int Height() const override { return height; }
    void SetDefaultRowHeight(int h) override { rowHeight = h; }
};

// A combination of three colours A, B, C from a colour system.
struct Abc {
    std::vector<EasyColor> system = makeSystem(5);
    DezideVezaSet set;
    Abc()
    {
        set.AddColor(0, QStringLiteral("Zelvo Muster"), 1, system[1]); // A
        set.AddColor(0, QStringLiteral("Zelvo Muster"), 2, system[2]); // B
        set.AddColor(0, QStringLiteral("Zelvo Muster"), 4, system[4]); // C
    }
    MoodCombination& c() { return set.Combinations[0]; }
};

std::vector<QString> labels(MoodCombination& c)
{
    std::vector<QString> out;
    for (int k : c.Order)
        out.push_back(c.Colors[k].mColor.Name);
    return out;
}

TEST(ColourSetFile, NewSetIsExactly159Bytes)
{
    DezideVezaSet set;
    QByteArray expected = "Namenlos";
    for (int m = 1; m <= 10; ++m)
        expected += "\x05Kombination " + QByteArray::number(m) + "\r";
    EXPECT_EQ(expected.size(), 159);
    EXPECT_EQ(set.FileText(), expected);
    EXPECT_TRUE(set.fileReference.isEmpty());
}

TEST(ColourSetFile, SetWithColoursRoundTripsByteForByte)
{
    Abc abc;
    abc.set.Name = QStringLiteral("Küche & Bad ✓");
    abc.set.Combinations[3].Name = QStringLiteral("Grüntöne");
    abc.set.AddColor(3, QStringLiteral("Bildschirmfarben"), 17, EasyColor(53.2408, 80.0925, 67.2032, QStringLiteral("red")));
    MoodCombination& c = abc.c();
    c.SetOrder({2, 0, 1}, 1);
    const QByteArray text = abc.set.FileText();

    // The colour lines pair stored colour i with display-order entry i.
    const QString s = QString::fromUtf8(text);
    const QStringList comb0 = s.split(kSep).at(1).split(u'\r');
    ASSERT_EQ(comb0.size(), 4);
    EXPECT_EQ(comb0[0], "Kombination 1");
    EXPECT_TRUE(comb0[1].startsWith(QStringLiteral("Zelvo Muster") + kField + "1" + kField));
    EXPECT_TRUE(comb0[1].endsWith(kField + QStringLiteral("F1>2")));
    EXPECT_TRUE(comb0[2].endsWith(QStringLiteral("F2>0")));
    EXPECT_TRUE(comb0[3].endsWith(QStringLiteral("F4>1")));
    EXPECT_EQ(comb0[3].split(kField).size(), 6);

    DezideVezaSet back;
    back.ReadFileText(text);
    EXPECT_EQ(back.FileText(), text);
    EXPECT_EQ(back.Name, abc.set.Name);
    EXPECT_EQ(back.Combinations[3].Name, "Grüntöne");
    MoodCombination& r = back.Combinations[0];
    EXPECT_EQ(r.Order, (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(r.SelectedIndex, -1);
    ASSERT_EQ(r.Colors.size(), 3u);
    // Label, L, a and b come back; the light reflectance and Zelvo texts do not.
    const EasyColor& orig = abc.system[4];
    const EasyColor& read = r.Colors[2].mColor;
    EXPECT_EQ(read.Name, orig.Name);
    EXPECT_EQ(read.L, orig.L);
    EXPECT_EQ(read.a, orig.a);
    EXPECT_EQ(read.b, orig.b);
    EXPECT_TRUE(read.YString.isEmpty());
    EXPECT_TRUE(read.ZelvoString.isEmpty());
    EXPECT_FALSE(orig.YString.isEmpty());
    EXPECT_EQ(r.Colors[2].SystemName, "Zelvo Muster");
    EXPECT_EQ(r.Colors[2].SystemIndex, 4);
    EXPECT_EQ(back.Combinations[3].Colors.at(0).mColor.L, 53.2408);
}

TEST(ColourSetFile, SaveDialogNamesAndFileReference)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    HomeOverride env(dir.path());
    for (const QString& chosen : {QStringLiteral("X"), QStringLiteral("X.nvms"), QStringLiteral("X.nvms.nvms"),
                                  QStringLiteral("X.nvms.nvms.nvms")}) {
        EXPECT_EQ(DezideVezaSet::SaveFileName(dir.path() + "/" + chosen), dir.path() + "/X.nvms") << chosen.toStdString();
    }
    EXPECT_EQ(DezideVezaSet::SaveFileName(QStringLiteral("/a.nvms.nvms/Y")), "/a.nvms.nvms/Y.nvms");
    EXPECT_EQ(DezideVezaSet::SaveFileName(QStringLiteral("Y.NVMS")), "Y.NVMS");

    Seams::ScopedFakes fakes;
    int asked = 0;
    DezideVezaSet::FileDialogRequest seen;
    QString answer = dir.path() + "/Mein Set.nvms.nvms";
    DezideVezaSet::saveDialog.set([&](const DezideVezaSet::FileDialogRequest& r) {
        ++asked;
        seen = r;
        return answer;
    });
    DezideVezaSet set;
    set.Name = QStringLiteral("Mein Set");
    ASSERT_TRUE(set.Save());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(seen.title, "Farbsets");
    EXPECT_EQ(seen.prompt, "Speichern des aktuellen Farbstimmungs-Farbsets");
    EXPECT_EQ(seen.suggestedName, "Mein Set.nvms");
    EXPECT_EQ(seen.filter, "Farbset-Datei (*.nvms)");
    EXPECT_EQ(seen.folder, dir.path() + "/Color Sets");
    EXPECT_TRUE(QFileInfo(seen.folder).isDir());
    EXPECT_EQ(set.fileReference, dir.path() + "/Mein Set.nvms");
    EXPECT_EQ(readAll(set.fileReference), set.FileText());

    // With a file the set is written back there without a dialog.
    set.Name = QStringLiteral("Umbenannt");
    ASSERT_TRUE(set.Save());
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(readAll(set.fileReference).startsWith("Umbenannt\x05"));

    // Cancelling the dialog of a never-saved set changes nothing.
    answer.clear();
    DezideVezaSet other;
    EXPECT_FALSE(other.Save());
    EXPECT_TRUE(other.fileReference.isEmpty());

    // A file that cannot be created: False, no reference.
    answer = dir.path() + "/kein Ordner/Z";
    EXPECT_FALSE(other.Save());
    EXPECT_TRUE(other.fileReference.isEmpty());
}

TEST(ColourSetFile, OpenReadsAnyFileIntoTheSameSetAndRefusesOnlyWhatCannotBeRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    HomeOverride env(dir.path());
    Abc abc;
    const QString good = dir.path() + "/gut.nvms";
    ASSERT_TRUE(abc.set.SaveTo(good));
    Seams::ScopedFakes fakes;
    QString answer;
    DezideVezaSet::FileDialogRequest seen;
    DezideVezaSet::openDialog.set([&](const DezideVezaSet::FileDialogRequest& r) {
        seen = r;
        return answer;
    });

    DezideVezaSet set;
    set.Name = QStringLiteral("Vorher");
    set.Combinations[5].Name = QStringLiteral("bleibt");
    const QByteArray before = set.FileText();
    // Nothing to read: a cancelled dialog, a missing file, a folder.
    for (const QString& path : {QString(), dir.path() + "/gibt es nicht.nvms", dir.path()}) {
        answer = path;
        EXPECT_FALSE(set.Open()) << path.toStdString();
        EXPECT_EQ(set.FileText(), before);
        EXPECT_TRUE(set.fileReference.isEmpty());
    }
    EXPECT_EQ(set.LastTrouble, DezideVezaSet::FileTrouble::NotRead);

    answer = good;
    ASSERT_TRUE(set.Open());
    EXPECT_EQ(seen.title, "Farbsets");
    EXPECT_EQ(seen.prompt, "Einen vorhandenen Farbstimmungs-Farbset öffnen");
    EXPECT_EQ(seen.folder, dir.path() + "/Color Sets");
    EXPECT_EQ(seen.filter, "Farbset-Datei (*.nvms)");
    EXPECT_EQ(set.fileReference, good);
    EXPECT_EQ(set.FileText(), abc.set.FileText());
    EXPECT_EQ(set.Combinations[5].Name, "Kombination 6");

    // Whatever else a file holds is read: what it leaves out is empty, and no
    // name keeps a control character or a line break (a break or a tab is a
    // space, so that words stay apart).
    struct Case {
        const char* what;
        QByteArray bytes;
        QString name;
        QString firstCombination;
    } read[] = {
        {"empty file", QByteArray(), "", ""},
        {"a name only", QByteArray("Sommer"), "Sommer", ""},
        {"foreign text", QByteArray("Hallo\r\nWelt\t1\x05Zwei\nZeilen\r"), "Hallo Welt 1", "Zwei Zeilen"},
        {"line separators", QStringLiteral("Eins\u2028Zwei\u2029Drei").toUtf8(), "Eins Zwei Drei", ""},
        {"binary", QByteArray::fromHex("89504e470d0a1a0a0000000d49484452"), QStringLiteral("\uFFFDPNG   IHDR"), ""},
    };
    for (const Case& c : read) {
        const QString path = dir.path() + "/fremd.nvms";
        ASSERT_TRUE(writeAll(path, c.bytes));
        answer = path;
        ASSERT_TRUE(set.Open()) << c.what;
        EXPECT_EQ(set.LastTrouble, DezideVezaSet::FileTrouble::None);
        EXPECT_EQ(set.fileReference, path) << c.what;
        EXPECT_EQ(set.Name, c.name) << c.what;
        EXPECT_EQ(set.Combinations[0].Name, c.firstCombination) << c.what;
        for (const MoodCombination& k : set.Combinations)
            EXPECT_TRUE(k.Colors.empty()) << c.what;
        EXPECT_TRUE(set.Combinations[9].Name.isEmpty()) << c.what;
    }
}

// Random bytes read as a set whose names are each one line, and what the
// writer then writes reads back to the same file.
TEST(ColourSetFile, RandomBytesReadAsOneLineNamesAndRoundTrip)
{
    const QRegularExpression breaks(QStringLiteral("[\\p{Cc}\\p{Zl}\\p{Zp}]"));
    for (quint32 seed : {1u, 7u, 2024u}) {
        QRandomGenerator random(seed);
        // Random bytes with the file's own separators and some numbers mixed
        // in, so that colour lines and items come about.
        const QByteArray pieces[] = {"\x05", "\r", ">", "\xEF\xA3\xBF", "\n", "12.5", "-3", "1e309"};
        QByteArray bytes;
        while (bytes.size() < 4000) {
            const quint32 r = random.bounded(64u);
            bytes += r < std::size(pieces) ? pieces[r] : QByteArray(1, char(random.bounded(256u)));
        }
        DezideVezaSet set;
        set.ReadFileText(bytes);
        QStringList names{set.Name};
        for (const MoodCombination& c : set.Combinations) {
            names << c.Name;
            for (const MoodColor& colour : c.Colors)
                names << colour.SystemName << colour.mColor.Name;
        }
        for (const QString& n : names)
            EXPECT_FALSE(n.contains(breaks)) << "seed " << seed << ": " << n.toStdString();
        DezideVezaSet again;
        again.ReadFileText(set.FileText());
        EXPECT_EQ(again.FileText(), set.FileText()) << "seed " << seed;
    }
}

TEST(ColourSetFile, DamagedFilesOpenSafely)
{
    const QString item = QStringLiteral("Zelvo Muster") + kField + "3" + kField + "50" + kField + "10" + kField +
                         "-5" + kField + "A3";
    const QString itemB = QStringLiteral("Zelvo Muster") + kField + "4" + kField + "60" + kField + "0" + kField +
                          "0" + kField + "B4";
    struct Case {
        const char* what;
        QString text;
        std::vector<QString> names;      // names of combinations 0 and 1
        std::vector<QString> displayed;  // labels of combination 0 in display order
    } cases[] = {
        {"third field missing", "S" + kSep + "Eins\r" + item + ">0", {"Eins", ""}, {"A3"}},
        {"cut short inside an item", "S" + kSep + "Eins\r" + item + ">0\r" + itemB.left(20), {"Eins", ""}, {"A3"}},
        {"short item skipped", "S" + kSep + "Eins\rnur" + kField + "zwei>1\r" + item + ">0", {"Eins", ""}, {"A3"}},
        {"order beyond the colours lowered", "S" + kSep + "E\r" + item + ">0\r" + itemB + ">2", {"E", ""}, {"A3", "B4"}},
        {"duplicate order reset", "S" + kSep + "E\r" + item + ">1\r" + itemB + ">1", {"E", ""}, {"A3", "B4"}},
        {"negative order reset", "S" + kSep + "E\r" + item + ">-1\r" + itemB + ">0", {"E", ""}, {"A3", "B4"}},
        {"huge order reset", "S" + kSep + "E\r" + item + ">99999999999999999999\r" + itemB + ">0", {"E", ""}, {"A3", "B4"}},
        {"no order entry", "S" + kSep + "E\r" + item + "\r" + itemB + ">0", {"E", ""}, {"A3", "B4"}},
        {"valid reverse order", "S" + kSep + "E\r" + item + ">1\r" + itemB + ">0\r\r" + kSep + "Zwei\r", {"E", "Zwei"}, {"B4", "A3"}},
        {"label with > from an earlier version", "S" + kSep + "E\r" + item + "<>x>1\r" + itemB + ">0", {"E", ""}, {"B4", "A3<>x"}},
    };
    for (const Case& c : cases) {
        DezideVezaSet set;
        set.ReadFileText(c.text.toUtf8());
        EXPECT_EQ(set.Name, "S") << c.what;
        EXPECT_EQ(set.Combinations[0].Name, c.names[0]) << c.what;
        EXPECT_EQ(set.Combinations[1].Name, c.names[1]) << c.what;
        EXPECT_EQ(labels(set.Combinations[0]), c.displayed) << c.what;
        for (int k = 2; k < 10; ++k) {
            EXPECT_TRUE(set.Combinations[k].Name.isEmpty()) << c.what;
            EXPECT_TRUE(set.Combinations[k].Colors.empty()) << c.what;
        }
        // Whatever was read can be listed, drawn and saved.
        TestOrderList list;
        set.GetOrder(0, &list);
        EXPECT_EQ(list.rows.size(), c.displayed.size()) << c.what;
        for (int view = 0; view < 5; ++view)
            EXPECT_FALSE(set.Combinations[0].GetPicture(60, 40, view, false).isNull()) << c.what;
        DezideVezaSet again;
        again.ReadFileText(set.FileText());
        EXPECT_EQ(again.FileText(), set.FileText()) << c.what;
    }
}

// A number beyond the range of a double reads as 0, and the file written
// afterwards says 0: the reader reads back what the writer writes.
TEST(ColourSetFile, NumbersBeyondTheDoubleRangeReadAndWriteAsZero)
{
    const QString line = QStringLiteral("Sys") + kField + "1" + kField + "50" + kField + "1e309" + kField + "-1e309" +
                         kField + "Rot>0";
    DezideVezaSet set;
    set.ReadFileText(("S" + kSep + "E\r" + line).toUtf8());
    ASSERT_EQ(set.Combinations[0].Colors.size(), 1u);
    const EasyColor& c = set.Combinations[0].Colors[0].mColor;
    EXPECT_EQ(c.L, 50.0);
    EXPECT_EQ(c.a, 0.0);
    EXPECT_EQ(c.b, 0.0);
    const QString written = QString::fromUtf8(set.FileText());
    EXPECT_TRUE(written.contains(kField + "50" + kField + "0" + kField + "0" + kField + "Rot>0"));

    // Nor does a value that is no finite number in memory reach the file as "inf" or "nan".
    set.AddColor(1, QStringLiteral("Sys"), 2, EasyColor(std::numeric_limits<double>::infinity(), std::nan(""), 5, "X"));
    const QString odd = QString::fromUtf8(set.FileText());
    EXPECT_FALSE(odd.contains(QStringLiteral("inf"), Qt::CaseInsensitive));
    EXPECT_FALSE(odd.contains(QStringLiteral("nan"), Qt::CaseInsensitive));
    DezideVezaSet back;
    back.ReadFileText(set.FileText());
    EXPECT_EQ(back.FileText(), set.FileText());
}

TEST(ColourSetModel, OrderAndRemove)
{
    {
        Abc abc;
        MoodCombination& c = abc.c();
        EXPECT_EQ(c.Order, (std::vector<int>{0, 1, 2}));
        // The user drags C to the top of the order list.
        TestOrderList list;
        abc.set.GetOrder(0, &list);
        ASSERT_EQ(list.rows.size(), 3u);
        EXPECT_EQ(list.rowHeight, 420 / 21);
        const QColor cRgb = ObjectExtends::rgb(abc.system[4].RGBColor());
        EXPECT_EQ(list.rows[2], (QStringList{"2", QString::number(cRgb.red()), QString::number(cRgb.green()),
                                             QString::number(cRgb.blue()), "F4"}));
        std::rotate(list.rows.begin(), list.rows.begin() + 2, list.rows.end());
        list.selected = 0;
        abc.set.SetOrder(0, &list);
        EXPECT_EQ(c.Order, (std::vector<int>{2, 0, 1}));
        EXPECT_EQ(c.SelectedIndex, 0);

        Abc copy = abc;
        copy.set.RemoveColor(0, 0); // removes C
        EXPECT_EQ(labels(copy.c()), (std::vector<QString>{"F1", "F2"}));
        EXPECT_EQ(copy.c().Order, (std::vector<int>{0, 1}));
        EXPECT_EQ(copy.c().SelectedIndex, -1);

        abc.set.RemoveColor(0, 1); // removes A
        EXPECT_EQ(labels(c), (std::vector<QString>{"F4", "F2"}));
        EXPECT_EQ(c.Order, (std::vector<int>{1, 0}));
    }
    {
        // GetOrder repairs an entry beyond the last colour.
        Abc abc;
        MoodCombination& c = abc.c();
        c.RemoveColor(2);
        c.Order = {0, 2};
        TestOrderList list;
        c.GetOrder(&list);
        EXPECT_EQ(c.Order, (std::vector<int>{0, 1}));
        EXPECT_EQ(list.rows[1].at(0), "1");
        c.GetOrder(nullptr); // no list: nothing happens
        c.SetOrder(nullptr);
        EXPECT_EQ(c.SelectedIndex, -1);
    }
}

TEST(ColourSetModel, MisuseIsIgnored)
{
    Abc abc;
    MoodCombination& c = abc.c();
    const std::vector<QString> before = labels(c);
    for (int position : {-1, 3, 1000}) {
        c.SetOrder({0, 1, 2}, 1);
        abc.set.RemoveColor(0, position);
        EXPECT_EQ(c.SelectedIndex, -1) << position;
    }
    EXPECT_EQ(labels(c), before);
    for (int combination : {-1, 10}) {
        abc.set.AddColor(combination, QStringLiteral("Zelvo Muster"), 0, abc.system[0]);
        abc.set.RemoveColor(combination, 0);
        TestOrderList list;
        list.rows = {{"x"}};
        abc.set.GetOrder(combination, &list);
        abc.set.SetOrder(combination, &list);
        EXPECT_EQ(list.rows.size(), 1u);
    }
    for (int k = 1; k < 10; ++k)
        EXPECT_TRUE(abc.set.Combinations[k].Colors.empty());
    EXPECT_EQ(labels(c), before);

    struct Case {
        const char* what;
        std::vector<QStringList> rows;
        int selected;
        std::vector<int> order;
        int selectedIndex;
    } cases[] = {
        {"more rows than colours", {{"2"}, {"1"}, {"0"}, {"0"}, {"7"}}, 4, {2, 1, 0}, -1},
        {"duplicate rows", {{"1"}, {"1"}, {"0"}}, 1, {0, 1, 2}, 1},
        {"fewer rows", {{"2"}}, 0, {0, 1, 2}, 0},
        {"text cells", {{"zwei"}, {"1"}, {"2"}}, -1, {0, 1, 2}, -1},
        {"negative", {{"-1"}, {"0"}, {"1"}}, 2, {0, 1, 2}, 2},
    };
    for (const Case& cs : cases) {
        TestOrderList list;
        list.rows = cs.rows;
        list.selected = cs.selected;
        c.SetOrder({0, 1, 2}, -1);
        abc.set.SetOrder(0, &list);
        EXPECT_EQ(c.Order, cs.order) << cs.what;
        EXPECT_EQ(c.SelectedIndex, cs.selectedIndex) << cs.what;
    }
}

TEST(ColourSetModel, SelectionResetByChanges)
{
    Abc abc;
    MoodCombination& c = abc.c();
    auto select = [&] { c.SetOrder({0, 1, 2}, 1); };
    select();
    c.AddColor(MoodColor(QStringLiteral("Zelvo Muster"), 0, abc.system[0]));
    EXPECT_EQ(c.SelectedIndex, -1);
    select();
    c.RemoveColor(0);
    EXPECT_EQ(c.SelectedIndex, -1);
    select();
    c.Rename(QStringLiteral("Neu"));
    EXPECT_EQ(c.SelectedIndex, 1);
    c.SetFromData(c.SaveData());
    EXPECT_EQ(c.SelectedIndex, -1);
    EXPECT_EQ(c.Name, "Neu");
    select();
    c.DeleteAllColors();
    EXPECT_EQ(c.SelectedIndex, -1);
    EXPECT_EQ(c.Name, "Neu");
    EXPECT_EQ(c.SaveData(), "Neu\r");
    c.SetFromData(QStringLiteral("Neu\r"));
    EXPECT_TRUE(c.Colors.empty());
    c.SetFromData(QString());
    EXPECT_TRUE(c.Name.isEmpty());
    c.Reset(QStringLiteral("R"));
    EXPECT_EQ(c.Name, "R");
}

TEST(ColourSetModel, NamesCannotBreakTheFile)
{
    // Names written straight into the fields cannot split a record or a line.
    const QString typed = QStringLiteral("A") + kSep + "B\rC>D" + kField + "E";
    Abc abc;
    abc.set.Name = typed;
    abc.c().Name = typed;
    abc.set.AddColor(1, QStringLiteral("Sys") + kField + "tem\r", 0,
                     EasyColor(50, 1, 2, QStringLiteral("La") + kSep + "bel>1"));
    DezideVezaSet back;
    back.ReadFileText(abc.set.FileText());
    EXPECT_EQ(back.Name, QStringLiteral("AB C>D") + kField + "E");
    EXPECT_EQ(back.Combinations[0].Name, QStringLiteral("AB C>D") + kField + "E");
    EXPECT_EQ(labels(back.Combinations[0]), (std::vector<QString>{"F1", "F2", "F4"}));
    ASSERT_EQ(back.Combinations[1].Colors.size(), 1u);
    EXPECT_EQ(back.Combinations[1].Colors[0].mColor.Name, "Label>1");
    EXPECT_EQ(back.Combinations[1].Colors[0].SystemName, "System ");
    EXPECT_EQ(back.Combinations[1].Order, (std::vector<int>{0}));
    EXPECT_EQ(back.Combinations[2].Name, "Kombination 3");
}

// A line break or a tab in a name is one space, so that its words stay apart;
// other control characters go. Set name, combination name and label alike
// are written and read back as the window shows them.
TEST(ColourSetModel, ABreakOrATabInANameIsOneSpace)
{
    const struct {
        QString in, out;
    } cases[] = {
        {"Erste Zeile\nZweite Zeile", "Erste Zeile Zweite Zeile"},
        {"a\rb", "a b"},
        {"a\r\nb", "a b"},
        {"a\n\rb", "a  b"},
        {"a\r\r\nb", "a  b"},
        {"a\tb", "a b"},
        {"a\u2028b\u2029c", "a b c"},
        {"a\vb\fc\u0085d", "a b c d"},
        {"\x01" "a\x05" "b\x1B\x7F" "c\u009F", "abc"},
        {"\r\n", " "},
        {"Ton 1\n", "Ton 1 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in.toStdString());
        EXPECT_EQ(ColorSetFile::oneLineName(c.in), c.out);
        EXPECT_EQ(ColorSetFile::oneLineName(c.out), c.out);
        DezideVezaSet set;
        set.Name = c.in;
        set.Combinations[0].Name = c.in;
        set.AddColor(0, QStringLiteral("System"), 1, EasyColor(50, 0, 0, c.in));
        DezideVezaSet back;
        back.ReadFileText(set.FileText());
        EXPECT_EQ(back.Name, c.out);
        EXPECT_EQ(back.Combinations[0].Name, c.out);
        ASSERT_EQ(back.Combinations[0].Colors.size(), 1u);
        EXPECT_EQ(back.Combinations[0].Colors[0].mColor.Name, c.out);
    }
}

TEST(ColourSetFile, FailedSaveLeavesTheOldFileWhole)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.path() + "/alt.nvms";
    DezideVezaSet small;
    ASSERT_TRUE(small.SaveTo(path));
    ASSERT_TRUE(small.OpenFile(path));
    const QByteArray old = readAll(path);

    // A bigger set cannot be written while files are limited to 200 bytes.
    Abc abc;
    abc.set.fileReference = path;
    bool ok;
    {
        ScopedFileSizeLimit limit(200);
        ASSERT_TRUE(limit.ok);
        ok = abc.set.Save();
    }

    EXPECT_FALSE(ok);
    EXPECT_EQ(abc.set.fileReference, path);
    EXPECT_EQ(readAll(path), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"alt.nvms"}); // no leftovers
    EXPECT_TRUE(abc.set.Save()); // and it works once the disk has room again
    EXPECT_EQ(readAll(path), abc.set.FileText());
}

TEST(ColourSetFile, ColorSetsFolderFallsBackToTheDataFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    {
        HomeOverride env(dir.path());
        EXPECT_EQ(DezideVezaSet::ColorSetsFolder(), dir.path() + "/Color Sets");
    }
    // "Color Sets" cannot be made where a file of that name is in the way.
    QTemporaryDir blocked;
    ASSERT_TRUE(writeAll(blocked.path() + "/Color Sets", "x"));
    QStandardPaths::setTestModeEnabled(true);
    HomeOverride env(blocked.path());
    const QString folder = DezideVezaSet::ColorSetsFolder();
    EXPECT_NE(folder, blocked.path() + "/Color Sets");
    EXPECT_TRUE(folder.endsWith("/Color Sets"));
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

TEST(ColourSetPicture, DrawsTheDisplayOrderAndKeepsThePicture)
{
    Abc abc;
    MoodCombination& c = abc.c();
    EXPECT_FALSE(c.HasResizePicture());
    c.SetOrder({2, 0, 1}, -1);
    const QImage img = c.GetPicture(414, 342, 0, false);
    ASSERT_FALSE(img.isNull());
    EXPECT_TRUE(c.HasResizePicture());
    EXPECT_EQ(c.GetResizePicture(), img);
    // The top stripe shows the colour stored third.
    const QColor third = ObjectExtends::rgb(abc.system[4].RGBColor());
    EXPECT_EQ(img.pixel(207, 40) & 0xFFFFFF, third.rgb() & 0xFFFFFF);
    EXPECT_TRUE(c.GetPicture(0, 100, 0, false).isNull());
    EXPECT_EQ(c.GetResizePicture(), img);
    const QImage flat = c.GetPicture(543, 543, 4, true);
    EXPECT_EQ(c.GetResizePicture(), flat);
}

} // namespace
