#include "controls/platform/ToolWindow.h"

#include "controls/platform/NamedMenuBar.h"

#include <QAction>
#include <QLayout>
#include <QMenu>

void showToolWindow(QWidget* window)
{
    if (!window)
        return;
    // show() alone leaves a minimised window where it is: nothing would be seen.
    if (window->isMinimized())
        window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
    window->raise();
    window->activateWindow();
}

ToolWindow::ToolWindow()
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);
}

ToolWindow::~ToolWindow()
{
    // The bar outlives the window: the next window of the tool takes it over.
    if (bar_)
        bar_->setParent(nullptr);
}

QWidget* ToolWindow::setUpClient(const QString& title, QSize clientSize)
{
    setWindowTitle(title);
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("canvas"));
    client->setFixedSize(clientSize);
    client->setAutoFillBackground(true);
    QPalette pal = client->palette();
    pal.setColor(QPalette::Window, Qt::black);
    client->setPalette(pal);
    setCentralWidget(client);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    centreOnScreen();
    return client;
}

void ToolWindow::takeMenuBar(NamedMenuBar* bar)
{
    bar_ = bar;
    if (!bar)
        return;
    setMenuBar(bar);
    bar->setVisible(true);
    for (QMenu* menu : bar->findChildren<QMenu*>())
        connect(menu, &QMenu::aboutToShow, this, [this] { EnableMenuItems(); });
}

void ToolWindow::bindItem(const char* name, std::function<void()> handler)
{
    QAction* item = bar_ ? bar_->findItem(QString::fromLatin1(name)) : nullptr;
    // A name the bar does not have is a slip in the window's code: a command
    // that silently never runs.
    Q_ASSERT_X(item, "ToolWindow::bindItem", name);
    if (!item)
        return;
    connect(item, &QAction::triggered, this, [this, handler = std::move(handler)] {
        QPointer<ToolWindow> self(this);
        handler();
        if (self)
            EnableMenuItems();
    });
}

void ToolWindow::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        EnableMenuItems();
    ToolWindowOf<QMainWindow>::changeEvent(e);
}
