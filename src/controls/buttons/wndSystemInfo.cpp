#include "controls/buttons/wndSystemInfo.h"

#include "controls/buttons/GUIButton.h"
#include "controls/platform/SingleWindow.h"

#include <QApplication>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Draws the window's picture at its top left corner, unscaled and cut off at
// the canvas's edges.
class PictureCanvas : public QWidget {
public:
    PictureCanvas(class wndSystemInfo* owner, QWidget* parent)
        : QWidget(parent), owner_(owner)
    {
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (owner_->myPic.isNull())
            return;
        QPainter p(this);
        p.drawImage(0, 0, owner_->myPic);
    }

private:
    class wndSystemInfo* owner_;
};

SingleWindow<class wndSystemInfo>& one()
{
    return SingleWindow<class wndSystemInfo>::shared();
}

} // namespace

wndSystemInfo::wndSystemInfo(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(QStringLiteral("Info"));
    setFixedSize(439, 219);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);

    efInfo = new QPlainTextEdit(this);
    efInfo->setGeometry(7, 7, 290, 205);
    efInfo->setReadOnly(true);
    efInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    efInfo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    efInfo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    efInfo->setFont(uiFont(10));
    efInfo->setAttribute(Qt::WA_MacShowFocusRect, false);
    QPalette textPal = efInfo->palette();
    textPal.setColor(QPalette::Text, Qt::black);
    textPal.setColor(QPalette::Base, Qt::white);
    efInfo->setPalette(textPal);

    GUIOk = new GUIButton(this);
    GUIOk->setGeometry(304, 188, 128, 24);
    GUIOk->useDarkPalette();
    GUIOk->Caption = QStringLiteral("Ok");
    GUIOk->Help = QStringLiteral("Ok");
    GUIOk->Default = true;
    GUIOk->Toggles = false;
    GUIOk->showIcon = false;
    GUIOk->showInfo = false;
    GUIOk->ButtonBorder = true;
    GUIOk->CornerSize = 7;
    GUIOk->iconBorder = true;
    GUIOk->setFocusPolicy(Qt::NoFocus);
    GUIOk->open();

    // Never seen: it lies above the window's top edge; only its keys act.
    btnOKCancel = new QPushButton(QStringLiteral("..."), this);
    btnOKCancel->setGeometry(197, -56, 45, 20);
    btnOKCancel->setDefault(true);
    btnOKCancel->setAutoDefault(true);
    // It never takes the keyboard focus: Tab would otherwise move the focus
    // out of sight onto it, and a focused push button answers the space bar
    // too and would close the window.
    btnOKCancel->setFocusPolicy(Qt::NoFocus);

    cvSPIC = new PictureCanvas(this, this);
    cvSPIC->setGeometry(304, 7, 128, 128);

    connect(GUIOk, &GUIButton::Action, this, &wndSystemInfo::GUIOk_Action);
    connect(btnOKCancel, &QPushButton::clicked, this, &wndSystemInfo::btnOKCancel_Action);
}

QString wndSystemInfo::germanSection(const QString& description)
{
    static const QString german = QStringLiteral("[German]");
    static const QString english = QStringLiteral("[English]");
    const qsizetype g = description.indexOf(german);
    if (g < 0)
        return description.trimmed();
    QString part = description.mid(g + german.size());
    const qsizetype nextGerman = part.indexOf(german);
    if (nextGerman >= 0)
        part.truncate(nextGerman);
    const qsizetype e = part.indexOf(english);
    if (e >= 0)
        part.truncate(e);
    if (part.startsWith(u'\r'))
        part.remove(0, 1);
    return part.trimmed();
}

void wndSystemInfo::Init(const QString& info, const QImage& picture, const QString& systemName)
{
    setWindowTitle(systemName + QStringLiteral(" • ") + QStringLiteral("Info"));
    efInfo->setPlainText(germanSection(info));
    myPic = picture;
    cvSPIC->update();
}

void wndSystemInfo::Show()
{
    show();
    raise();
    activateWindow();
}

void wndSystemInfo::GUIOk_Action()
{
    // Closes the window (and, as it deletes itself on closing, discards it).
    accept();
}

void wndSystemInfo::btnOKCancel_Action()
{
    GUIOk->Push();
}

void wndSystemInfo::reject()
{
    // Escape acts as the window's cancel button.
    btnOKCancel_Action();
}

class wndSystemInfo* wndSystemInfo()
{
    return one().get([] { return new class wndSystemInfo(QApplication::activeWindow()); });
}

class wndSystemInfo* existingSystemInfo()
{
    return one().current();
}
