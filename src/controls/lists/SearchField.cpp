#include "controls/lists/SearchField.h"

#include "controls/platform/Platform.h"
#include "controls/buttons/PopupMenu.h"
#include "data/ObjectExtends.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

SearchEdit::SearchEdit(SearchField* owner)
    : QLineEdit(owner), owner_(owner)
{
}

void SearchEdit::keyPressEvent(QKeyEvent* e)
{
    if (owner_ && owner_->efSearch_KeyDown(e)) {
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

SearchField::SearchField(QWidget* parent)
    : OffscreenCanvas<QWidget>(parent)
{
    // Layout
    resize(276, 20);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);

    // CreateControls
    tmrAction = new QTimer(this);
    tmrAction->setInterval(550);
    tmrAction->setSingleShot(true);
    connect(tmrAction, &QTimer::timeout, this, &SearchField::tmrAction_Action);

    efSearch = new SearchEdit(this);
    efSearch->setFrame(false);
    efSearch->setAttribute(Qt::WA_MacShowFocusRect, false);
    efSearch->setFont(uiFont(10));
    QPalette pal = efSearch->palette();
    pal.setColor(QPalette::Text, Qt::black);
    pal.setColor(QPalette::Base, Qt::white);
    efSearch->setPalette(pal);
    efSearch->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    efSearch->setGeometry(24, 3, std::max(0, width() - 48), 14);
    connect(efSearch, &QLineEdit::textChanged, this, &SearchField::efSearch_TextChange);

    // Drawn at the layout size; it opens, at the owner's size, when shown.
    Event_Open();
}

void SearchField::Event_Open()
{
    const int W = width(), H = height();
    r = H / 2 - 3;
    h2 = H / 2;
    xc = W - 3 - 2 * r;
    yc = 3;
    r2 = 2 * r;
    xState = 0;
    isNewSearch = true;
    lastRecent = -1;
    RecentSrc.clear();
    DrawFace();
}

void SearchField::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    efSearch->setGeometry(24, 3, std::max(0, width() - 48), 14);
    if (!isOpen()) {
        // Before it opens the control follows its layout size.
        const int W = width(), H = height();
        r = H / 2 - 3;
        h2 = H / 2;
        xc = W - 3 - 2 * r;
        r2 = 2 * r;
    }
    DrawFace();
}

void SearchField::Reset()
{
    clearText();
}

void SearchField::clearText()
{
    efSearch->clear();
    // An emptied text never searches: a countdown still pending from typing
    // is dropped too.
    tmrAction->stop();
}

QString SearchField::Txt2SRC(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        if (c.unicode() >= 14 && c.unicode() <= 255)
            out += c;
    return out;
}

bool SearchField::efSearch_KeyDown(QKeyEvent* e)
{
    tmrAction->stop();
    const QString t = e->text();
    if (!t.isEmpty() && t[0].unicode() > 255)
        return true;
    if (e->key() == Qt::Key_Return) {
        const QString text = Txt2SRC(efSearch->text());
        if ((e->modifiers() & Qt::AltModifier) || isNewSearch)
            Find(text);
        else
            FindNext(text);
        return true;
    }
    return false;
}

void SearchField::efSearch_TextChange()
{
    isNewSearch = true;
    lastRecent = -1;
    if (!efSearch->text().isEmpty())
        tmrAction->start();
}

void SearchField::tmrAction_Action()
{
    if (isNewSearch)
        Find(Txt2SRC(efSearch->text()));
}

void SearchField::Find(const QString& text)
{
    const qsizetype i = RecentSrc.indexOf(text);
    if (i < 0) {
        RecentSrc.append(text);
        lastRecent = int(RecentSrc.size() - 1);
    } else {
        lastRecent = int(i);
    }
    emit SearchFirst(text);
    isNewSearch = false;
}

void SearchField::FindNext(const QString& text)
{
    emit SearchNext(text);
}

QColor SearchField::xColor() const
{
    switch (xState) {
    case 1: return ObjectExtends::rgb(0x414141);
    case 2: return ObjectExtends::rgb(0x252525);
    default: return ObjectExtends::rgb(0x000000);
    }
}

void SearchField::DrawFace()
{
    using namespace ObjectExtends;
    const int W = width(), H = height();
    setCanvas(NewPicture(W, H));
    Graphics g(canvas());
    FillRoundRectangle(g, 0, 0, W, H, H - 3, H - 3, rgb(0x7F7F7F));
    FillRoundRectangle(g, 1, 1, W - 2, H - 2, H - 3, H - 3, rgb(0xFFFFFF));
    FillElipse(g, xc, yc, r2, r2, xColor());
    g.AntiAlias = false;
    DrawRule(g, xc + 3, yc + 3, W - 7, H - 7, rgb(0xFFFFFF), 1, 1);
    DrawRule(g, xc + 3, H - 7, W - 7, yc + 3, rgb(0xFFFFFF), 1, 1);
    g.AntiAlias = true;
    DrawElipse(g, 3, 3, h2, h2, rgb(0x414141), 2, 2);
    DrawRule(g, h2, h2, h2 + 3, H - 7, rgb(0x414141), 2, 2);
    DrawRule(g, h2 + 5, h2 - 3, h2 + 10, h2 - 3, rgb(0x414141), 1, 1);
    DrawRule(g, h2 + 6, h2 - 2, h2 + 9, h2 - 2, rgb(0x414141), 1, 1);
    DrawRule(g, h2 + 7, h2 - 1, h2 + 8, h2 - 1, rgb(0x414141), 1, 1);
}

void SearchField::setClearState(int state)
{
    xState = state;
    DrawFace();
    update(QRect(xc, yc, r2, r2)); // only the clear button's square
}

bool SearchField::inClearZone(int x, int y) const
{
    return x > xc && x < width() - 3 && y > yc && y < height() - 3;
}

bool SearchField::inMenuZone(int x, int y) const
{
    return x > 0 && x < h2 + 10 && y > 3 && y < height() - 3;
}

void SearchField::mouseMoveEvent(QMouseEvent* e)
{
    const int x = int(e->position().x()), y = int(e->position().y());
    if (pressTaken_ && (e->buttons() & Qt::LeftButton)) {
        if (inClearZone(x, y)) {
            if (xState != 2)
                setClearState(2);
        } else if (xState != 0) {
            setClearState(0);
        }
        return;
    }
    if (inClearZone(x, y)) {
        if (xState != 1) {
            setClearState(1);
            setToolTip(QStringLiteral("Aktuelle Suche entfernen"));
        }
        return;
    }
    if (xState != 0)
        setClearState(0);
    setToolTip(inMenuZone(x, y) ? QStringLiteral("Optionen") : QString());
}

void SearchField::leaveEvent(QEvent* e)
{
    QWidget::leaveEvent(e);
    if (xState != 0)
        setClearState(0);
}

void SearchField::mousePressEvent(QMouseEvent* e)
{
    const int x = int(e->position().x()), y = int(e->position().y());
    if (xState == 1) {
        pressTaken_ = true;
        setClearState(2);
        e->accept();
        return;
    }
    pressTaken_ = false;
    if (inMenuZone(x, y))
        ShowMenu(e->globalPosition().toPoint());
    e->accept();
}

void SearchField::mouseReleaseEvent(QMouseEvent* e)
{
    e->accept();
    if (!pressTaken_)
        return;
    pressTaken_ = false;
    if (xState == 2) {
        clearText();
        emit SearchCleared();
        setClearState(1);
    } else if (xState == 1) {
        setClearState(0);
    }
}

void SearchField::ShowMenu(const QPoint& globalPos)
{
    QMenu menu(this);
    int tag = 0;
    auto add = [&](const QString& text) {
        QString shown = text;
        shown.replace(u'&', QStringLiteral("&&")); // no mnemonic markers in searched texts
        shown.replace(u'\t', u' ');
        QAction* a = text == QLatin1String("-") ? menu.addSeparator() : menu.addAction(shown);
        a->setData(tag++);
        return a;
    };
    add(QStringLiteral("Finden"));
    add(QStringLiteral("Nächste finden"));
    add(QStringLiteral("-"));
    add(QStringLiteral("Suche löschen"));
    const int n = int(RecentSrc.size());
    int clearHistoryTag = -1;
    if (n > 0) {
        add(QStringLiteral("-"));
        for (int i = 0; i < n; ++i) {
            QAction* a = add(RecentSrc[i]);
            if (i == lastRecent) {
                a->setCheckable(true);
                a->setChecked(true);
            }
        }
        add(QStringLiteral("-"));
        clearHistoryTag = tag;
        add(QStringLiteral("Suchliste entfernen"));
    }

    QAction* chosen = PopupMenu::exec(menu, globalPos);
    if (!chosen || chosen->isSeparator())
        return;
    const int t = chosen->data().toInt();
    lastRecent = -1;
    if (t == 0 || t == 1) {
        const QString text = efSearch->text();
        if (text.trimmed().isEmpty())
            Platform::beep();
        else if (t == 0)
            Find(text);
        else
            FindNext(text);
    } else if (t == 3) {
        clearText();
        emit SearchCleared();
    } else if (n > 0 && t >= 5 && t <= 4 + n) {
        const int i = t - 5;
        efSearch->setText(RecentSrc[i]);
        efSearch->setCursorPosition(int(efSearch->text().size()));
        Find(efSearch->text());
        lastRecent = i;
    } else if (t == clearHistoryTag) {
        RecentSrc.clear();
    }
}
