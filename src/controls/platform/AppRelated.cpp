/*
 * Holds the shared flags and the product name, walks a window's controls to give them the standard
 * font, and opens help pages from the help folder.
 */
#include "controls/platform/AppRelated.h"

#include "controls/platform/Platform.h"
#include "data/Graphics.h"
#include "engine/AppFolders.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace AppRelated {

bool FullscreenOnAir = false;
bool AppQuitting = false;

QString ApplicationName()
{
    return QStringLiteral("Zelvo digital");
}

namespace {
// The kinds of framework controls that take the standard font. Push buttons,
// check boxes and radio buttons are all QAbstractButtons; owner-drawn controls
// are plain QWidget subclasses and never match.
bool takesStandardFont(const QWidget* w)
{
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QGroupBox*>(w)
        || qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QLineEdit*>(w)
        || qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w)
        || qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w);
}

// Children of these hold controls that still belong to the window.
bool isPlainHolder(const QWidget* w)
{
    // Only an exact QWidget counts, compared by meta-object, so subclasses of QWidget are not
    // looked into.
    return w->metaObject() == &QWidget::staticMetaObject || qobject_cast<const QGroupBox*>(w);
}

void applyFonts(QWidget* parent)
{
    // Only direct children are taken here; descent happens through the recursion below, so
    // controls inside other custom widgets are skipped.
    const QList<QWidget*> children = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        // A child that is a window of its own keeps its font and is not looked into.
        if (child->isWindow())
            continue;
        if (takesStandardFont(child)) {
            // A fresh standard font of size 10 keeps only the child's bold, italic and underline;
            // any earlier family or size is replaced.
            QFont f = uiFont(10);
            const QFont old = child->font();
            f.setBold(old.bold());
            f.setItalic(old.italic());
            f.setUnderline(old.underline());
            child->setFont(f);
        }
        // The recursion comes after the font is set, so a group box gets the font and also has its
        // contents handled.
        if (isPlainHolder(child))
            applyFonts(child);
    }
}
} // namespace

void SetWin32Fonts(QWidget* windowOrContainer)
{
    if (windowOrContainer)
        applyFonts(windowOrContainer);
}

QString helpFolder()
{
    return AppFolders::applicationFolder() + QStringLiteral("/Help/deutsch");
}

void ShowHelp(const QString& page)
{
    // An empty name, or a path that is missing or is a folder, opens nothing and shows no message.
    if (page.isEmpty())
        return;
    const QFileInfo file(QDir(helpFolder()).filePath(page));
    if (!file.exists() || !file.isFile())
        return;
    Platform::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}

} // namespace AppRelated
