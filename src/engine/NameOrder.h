#pragma once
// The one order of names wherever the program sorts them: the user's
// collation, letter case aside, with every run of digits inside a name
// compared as a number ("Ton 9" before "Ton 10"), whatever the locale (the C
// locale's collation alone compares character codes).
#include <QCollator>
#include <QCollatorSortKey>
#include <QLocale>
#include <QString>
#include <QStringList>

class NameOrder {
public:
    explicit NameOrder(const QLocale& locale = QLocale());

    // -1, 0 or 1 as a sorts before, with or after b: the order of their sort
    // keys, so that compare, sortKey and sort never disagree. Names equal in
    // this order (case or leading zeros aside, as the collation has it)
    // compare 0.
    int compare(const QString& a, const QString& b) const;
    bool operator()(const QString& a, const QString& b) const { return compare(a, b) < 0; }

    // A key to sort many names with: made once per name, compared cheaply.
    QCollatorSortKey sortKey(const QString& name) const;

    // Sorts names in this order; names equal in it keep their given order.
    void sort(QStringList& names) const;

private:
    QString sortable(const QString& name) const;

    QCollator collator_;
    bool caseFold_; // the C locale's sort keys would keep the case
};
