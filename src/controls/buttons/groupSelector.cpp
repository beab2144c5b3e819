/*
 * Runs a bar for choosing a colour group and a system within it, with an information mark at its
 * right end. Event_Open must run before any press: it caches the size, fits the two labels, draws
 * the masked backdrop, shows the first group, picks its system and builds the system menus. A
 * press in the group zone opens a fresh group menu. A press in the system zone opens the cached
 * menu of the current group's registry: ColorSystems for the first group name, CMYKAtlases for the
 * second. The bar remembers the chosen position of each registry in xSysCLF and xSysCMYK. A press
 * and release on the mark looks up the system's Info text and picture and shows them.
 */
#include "controls/buttons/groupSelector.h"

#include "controls/pictures/AppPictures.h"
#include "controls/buttons/PopupMenu.h"
#include "controls/buttons/wndSystemInfo.h"
#include "data/ObjectExtends.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace {

// The position clamped into the registry: its last entry for a position past
// it, -1 for an empty registry.
int clampedPosition(const CSFiles::Registry& registry, int position)
{
    // With three entries, 7 becomes 2 and -5 becomes 0.
    if (registry.isEmpty())
        return -1;
    return std::clamp(position, 0, int(registry.size()) - 1);
}

QString nameAt(const CSFiles::Registry& registry, int position)
{
    if (position < 0 || position >= registry.size())
        return QString();
    // The key at that position in registry order, the same order BuildPopUps gives the menu
    // entries, so an entry's data indexes back here.
    return std::next(registry.constBegin(), position).key();
}

// A name as a menu entry shows it: "&" is no mnemonic marker there.
QString menuText(const QString& name)
{
    QString t = name;
    t.replace(u'&', QStringLiteral("&&"));
    // A QAction shows text after a tab as shortcut text, so tabs become spaces.
    t.replace(u'\t', u' ');
    return t;
}

void setupLabel(QLabel* label, const QColor& colour, bool bold)
{
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setFont(uiFont(10, bold));
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
    // Presses on the texts fall through to the bar, so its zones still see them.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
}

} // namespace

groupSelector::groupSelector(QWidget* parent)
    : OffscreenCanvas<QWidget>(parent)
{
    // A default size until Event_Open reads the real one.
    resize(300, 22);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    lblGroup = new QLabel(QStringLiteral("...::: Color system :::..."), this);
    lblGroup->setGeometry(17, 1, 103, 20);
    setupLabel(lblGroup, Qt::white, true);
    lblSystem = new QLabel(QStringLiteral("...::: System Name Here :::..."), this);
    lblSystem->setGeometry(135, 1, 165, 20);
    setupLabel(lblSystem, Qt::black, false);
}

groupSelector::~groupSelector() = default;

QString groupSelector::groupName() const
{
    return lblGroup->text();
}

QString groupSelector::systemName() const
{
    return lblSystem->text();
}

void groupSelector::Event_Open()
{
    // The standard fonts of the texts were given when they were made.
    w = width();
    // Drawing and the zone tests read these cached values, not the live size.
    h = height();
    h2 = h / 2;
    // The texts keep their distances to the bar's edges.
    lblGroup->setGeometry(17, 1, 103, std::max(0, h - 2));
    // The system text runs from x 135 to the right edge: a 300-pixel bar gives it 165.
    lblSystem->setGeometry(135, 1, std::max(0, w - 135), std::max(0, h - 2));
    drawBackdrop();
    // With no group names, the label is empty and ChangeGroup clears the system name.
    lblGroup->setText(CSFiles::GroupNames.value(0));
    // Clamped by ChangeGroup: a registry of four entries turns it into 3.
    xSysCLF = 10;
    // Also raises SystemChanged for the initial choice.
    ChangeGroup();
    BuildPopUps();
    iOval = AppPictures::Tinted(AppPictures::get(QStringLiteral("mask_i")), ObjectExtends::rgb(0x000000), 18, 18);
    present();
}

void groupSelector::drawBackdrop()
{
    using namespace ObjectExtends;
    QImage mask = AppPictures::NewMask(w, h);
    {
        Graphics m(mask);
        FillRectangle(m, 0, 0, w, h, rgb(0xFFFFFF));
        // The same 16-pixel rounding as the outline, so the backdrop's corners are cut away.
        FillRoundRectangle(m, 0, 0, w, h, 16, 16, rgb(0x000000));
    }
    QImage pic = NewPicture(w, h);
    {
        Graphics g(pic);
        FillRectangle(g, 0, 0, w, h, rgb(0xFFFFFF));
        // The black left part, 120 pixels wide, holds the group text.
        FillRectangle(g, 0, 0, 120, h, rgb(0x000000));
        DrawRoundRectangle(g, 0, 0, w, h, 16, 16, rgb(0x7F7F7F), 1, 1);
        g.AntiAlias = false;
        for (int k = 0; k <= 4; ++k) {
            // Five shrinking rules make a small downward triangle from row h2 - 2 to h2 + 2: the
            // first spans x 4 to 12, the last only x 8. One is white on the black part and one
            // black on the white part.
            DrawRule(g, 4 + k, h2 - 2 + k, 12 - k, h2 - 2 + k, rgb(0xFFFFFF), 1, 1);
            DrawRule(g, 124 + k, h2 - 2 + k, 132 - k, h2 - 2 + k, rgb(0x000000), 1, 1);
        }
    }
    setCanvas(AppPictures::WithMask(pic, mask));
}

void groupSelector::paintOverlay(QPainter& p)
{
    if (!iOval.isNull())
        p.drawImage(w - h, 2, iOval);
}

void groupSelector::DrawInfo(int state)
{
    if (iOval.isNull())
        return;
    const unsigned colours[] = {0x000000, 0x414141, 0x252525};
    // 0 is idle, 1 is under the mouse and 2 is pressed; any other state is clamped into that
    // range.
    const QColor c = ObjectExtends::rgb(colours[std::clamp(state, 0, 2)]);
    iOval = AppPictures::Tinted(AppPictures::get(QStringLiteral("mask_i")), c, 18, 18);
    update(QRect(w - h, 2, 18, 18));
    lblGroup->update();
    lblSystem->update();
    infoState = state;
}

void groupSelector::ChangeGroup()
{
    const QString group = lblGroup->text();
    const QStringList& names = CSFiles::GroupNames;
    if (!names.isEmpty() && group == names.value(0)) {
        // The max turns an empty registry's -1 into 0, and nameAt then gives an empty name.
        xSysCLF = std::max(clampedPosition(CSFiles::ColorSystems, xSysCLF), 0);
        lblSystem->setText(nameAt(CSFiles::ColorSystems, xSysCLF));
    } else if (names.size() > 1 && group == names.value(1)) {
        xSysCMYK = std::max(clampedPosition(CSFiles::CMYKAtlases, xSysCMYK), 0);
        lblSystem->setText(nameAt(CSFiles::CMYKAtlases, xSysCMYK));
    } else {
        lblSystem->setText(QString());
    }
    // Raised even when neither name changed.
    emit SystemChanged(lblGroup->text(), lblSystem->text());
}

void groupSelector::BuildPopUps()
{
    auto build = [this](const CSFiles::Registry& registry) {
        auto* menu = new QMenu(this);
        int i = 0;
        for (auto it = registry.constBegin(); it != registry.constEnd(); ++it, ++i) {
            QAction* a = menu->addAction(menuText(it.key()));
            a->setData(i);
            a->setCheckable(true);
        }
        return menu;
    };
    // Old menus are deleted before rebuilding; the menus are children of the bar, so they also go
    // with it.
    delete cmykMenu;
    delete clfMenu;
    cmykMenu = build(CSFiles::CMYKAtlases);
    clfMenu = build(CSFiles::ColorSystems);
}

int groupSelector::ShowGroups(const QString& currentGroup, const QPoint& globalPos)
{
    QMenu menu(this);
    const QStringList& names = CSFiles::GroupNames;
    for (int i = 0; i < names.size(); ++i) {
        QAction* a = menu.addAction(menuText(names[i]));
        a->setData(i);
        a->setCheckable(true);
        // The group menu is built anew on every press, with the current group checked.
        a->setChecked(names[i] == currentGroup);
    }
    QAction* chosen = PopupMenu::exec(menu, globalPos);
    return chosen ? chosen->data().toInt() : -1;
}

// The current group is read from the label; the first parameter goes unused.
QString groupSelector::ShowSystems(const QString&, const QPoint& globalPos)
{
    const QString group = lblGroup->text();
    const QStringList& names = CSFiles::GroupNames;
    QMenu* menu = nullptr;
    int* remembered = nullptr;
    const CSFiles::Registry* registry = nullptr;
    if (names.size() > 1 && group == names[1]) {
        menu = cmykMenu;
        remembered = &xSysCMYK;
        registry = &CSFiles::CMYKAtlases;
    } else if (!names.isEmpty() && group == names[0]) {
        menu = clfMenu;
        remembered = &xSysCLF;
        registry = &CSFiles::ColorSystems;
    }
    if (!menu)
        return QString();
    const QList<QAction*> entries = menu->actions();
    // -1 for an empty registry, so no entry is checked.
    const int mark = clampedPosition(*registry, *remembered);
    for (int i = 0; i < entries.size(); ++i)
        entries[i]->setChecked(i == mark && mark < entries.size());
    QAction* chosen = PopupMenu::exec(*menu, globalPos);
    if (!chosen)
        return QString();
    // The old mark is cleared before the chosen entry is checked, so one entry stays checked.
    if (mark >= 0 && mark < entries.size())
        entries[mark]->setChecked(false);
    *remembered = chosen->data().toInt();
    chosen->setChecked(true);
    return nameAt(*registry, *remembered);
}

bool groupSelector::inGroupZone(int x, int y) const
{
    // With a 300 by 22 bar: the group zone is x 1 to 119, the system zone 121 to 269 and the
    // information zone 279 to 299. Presses from 270 to 278 fall in no zone.
    return x >= 1 && x <= 119 && y >= 1 && y <= h - 1;
}

bool groupSelector::inSystemZone(int x, int y) const
{
    return x >= 121 && x <= w - 31 && y >= 1 && y <= h - 1;
}

bool groupSelector::inInfoZone(int x, int y) const
{
    return x >= w - h + 1 && x <= w - 1 && y >= 1 && y <= h - 1;
}

void groupSelector::mousePressEvent(QMouseEvent* e)
{
    e->accept();
    infoPressed_ = false;
    const int x = int(e->position().x()), y = int(e->position().y());
    const QPoint global = e->globalPosition().toPoint();
    if (inGroupZone(x, y)) {
        const int chosen = ShowGroups(lblGroup->text(), global);
        if (chosen != -1) {
            const QString name = CSFiles::GroupNames.value(chosen);
            // An entry named "-" or the current group changes nothing.
            if (name != QLatin1String("-") && name != lblGroup->text()) {
                lblGroup->setText(name);
                ChangeGroup();
            }
        }
    } else if (inSystemZone(x, y)) {
        const QString chosen = ShowSystems(lblSystem->text(), global);
        // SystemChanged is raised only for a different name.
        if (!chosen.isEmpty() && chosen != lblSystem->text()) {
            lblSystem->setText(chosen);
            emit SystemChanged(lblGroup->text(), lblSystem->text());
        }
    } else if (inInfoZone(x, y)) {
        // The press only shows the pressed mark; the lookup waits for the release.
        infoPressed_ = true;
        DrawInfo(2);
    }
}

void groupSelector::mouseReleaseEvent(QMouseEvent* e)
{
    e->accept();
    if (!infoPressed_)
        return;
    infoPressed_ = false;
    const int x = int(e->position().x()), y = int(e->position().y());
    // As with a button, only a release inside the mark acts; a release elsewhere just clears the
    // look.
    if (inInfoZone(x, y)) {
        DrawInfo(1);
        infoLookUp();
    } else {
        DrawInfo(0);
    }
}

void groupSelector::mouseMoveEvent(QMouseEvent* e)
{
    // Moves with a button held are ignored, so the pressed look holds during a drag.
    if (e->buttons() != Qt::NoButton)
        return;
    const int x = int(e->position().x()), y = int(e->position().y());
    if (inInfoZone(x, y)) {
        // Redraws only when the look changes.
        if (infoState != 1)
            DrawInfo(1);
    } else if (infoState != 0) {
        DrawInfo(0);
    }
}

void groupSelector::leaveEvent(QEvent* e)
{
    QWidget::leaveEvent(e);
    // The mark returns to idle whenever the mouse leaves the bar.
    DrawInfo(0);
}

void groupSelector::infoLookUp()
{
    const QString group = lblGroup->text();
    const QStringList& names = CSFiles::GroupNames;
    bool atlas = false;
    QString path;
    if (names.size() > 1 && group == names[1]) {
        atlas = true;
        // The file path is looked up by the shown system name, so an empty or unknown name gives
        // no path and no window.
        path = CSFiles::CMYKAtlases.value(lblSystem->text());
    } else if (!names.isEmpty() && group == names[0]) {
        path = CSFiles::ColorSystems.value(lblSystem->text());
    }
    if (path.isEmpty())
        return;
    const QFileInfo file(path);
    if (!file.exists() || !file.isFile())
        return;
    const QString fileName = file.fileName();
    // Drops the last three characters and keeps the dot: "Name.clf" gives "Name.", then "Name.txt"
    // and "Name.jpg" in the Info folder.
    const QString stem = fileName.left(std::max<qsizetype>(0, fileName.size() - 3));
    const QDir info(QDir(CSFiles::CSystemsFolder).filePath(QStringLiteral("Info")));
    QString text = QStringLiteral("(none)");
    QFile textFile(info.filePath(stem + QStringLiteral("txt")));
    // With no systems folder or no readable text, the text stays "(none)" and no window is shown.
    if (!CSFiles::CSystemsFolder.isEmpty() && textFile.exists() && textFile.open(QIODevice::ReadOnly))
        text = QString::fromUtf8(textFile.readAll());
    QImage picture;
    const QString picturePath = info.filePath(stem + QStringLiteral("jpg"));
    if (!CSFiles::CSystemsFolder.isEmpty() && QFileInfo::exists(picturePath))
        picture.load(picturePath);
    if (picture.isNull())
        picture = AppPictures::get(atlas ? QStringLiteral("GenericCMYK") : QStringLiteral("infotextede"));
    // A text file whose contents are exactly "(none)" also shows nothing.
    if (text != QLatin1String("(none)"))
        ShowInfo(text, picture);
}

void groupSelector::ShowInfo(const QString& text, const QImage& picture)
{
    class wndSystemInfo* win = wndSystemInfo();
    win->Init(text, picture, lblSystem->text());
    win->Show();
}
