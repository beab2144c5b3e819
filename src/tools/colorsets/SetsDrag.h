#pragma once
// The drag of a colour from the colour-sets window's picker list onto its
// picture or order list carries the picker row under a type of our own, so
// that text dropped from elsewhere adds nothing.
#include <QDropEvent>
#include <QMimeData>
#include <QString>

namespace SetsDrag {

inline QString mimeType()
{
    return QStringLiteral("application/x-zelvo-picker-row");
}

inline void put(QMimeData* data, int row)
{
    data->setData(mimeType(), QByteArray::number(row));
}

inline bool carriesPickerRow(const QMimeData* data)
{
    return data && data->hasFormat(mimeType());
}

// Takes a drag entering, moving over or dropped on a target when it carries
// a picker row; true when it was taken.
inline bool acceptPickerRow(QDropEvent* e)
{
    if (!carriesPickerRow(e->mimeData()))
        return false;
    e->acceptProposedAction();
    return true;
}

} // namespace SetsDrag
