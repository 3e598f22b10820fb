#pragma once
// Twelve monthly values of one value slot, kept in the INI list of the row's monthly values
// (section "W" + slot number, keys "M1" … "M12"). Closes with 1 (OK), 3 ("Löschen", the section
// is removed) or 2 ("Abbruch", nothing changes).

#include <QDialog>
#include <array>

class QLineEdit;
class TIniList;

class TfrmInputMonthlyValues : public QDialog {
    Q_OBJECT
public:
    TfrmInputMonthlyValues(const QString& caption, TIniList& list, const QString& section, QWidget* parent = nullptr);
    QLineEdit* MonthEdit(int month) const { return m_edits[std::size_t(month)]; }  // month 0 = January
    void Ok();
    void Loeschen();

private:
    TIniList& m_list;
    QString m_section;
    std::array<QLineEdit*, 12> m_edits{};
};
