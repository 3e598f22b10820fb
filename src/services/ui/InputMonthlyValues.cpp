/*
 * Edits twelve numbers held under one section of an INI list that the caller owns. The constructor
 * fills a line edit per month from the keys, and nothing flows back until a button is pressed: Ok
 * writes all twelve keys, Loeschen drops the whole section. The list is held by reference, so it
 * has to outlive the dialog, and the code passed to done tells the caller which way it was closed.
 */
#include "services/ui/InputMonthlyValues.h"

#include "model/IniList.h"
#include "platform/os/Numbers.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {
QString S(const char* text) { return QString::fromUtf8(text); }
} // namespace

TfrmInputMonthlyValues::TfrmInputMonthlyValues(const QString& caption, TIniList& list, const QString& section,
                                               QWidget* parent)
    : QDialog(parent), m_list(list), m_section(section)
{
    setObjectName(S("frmInputMonthlyValues"));
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    const char* months[12] = {"Januar", "Februar", "März", "April", "Mai", "Juni",
                              "Juli", "August", "September", "Oktober", "November", "Dezember"};
    for (int m = 0; m < 12; ++m) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(S("edtM%1").arg(m + 1));
        const QString key = S("M%1").arg(m + 1);
        // A missing key leaves the edit empty, so a month never entered looks different from a
        // stored 0.
        if (m_list.KeyExists(m_section, key))
            edit->setText(FloatToStr(m_list.ReadFloat(m_section, key, 0)));
        form->addRow(S(months[m]), edit);
        m_edits[std::size_t(m)] = edit;
    }
    layout->addLayout(form);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(S("OK"), this);
    auto* clear = new QPushButton(S("Löschen"), this);
    auto* cancel = new QPushButton(S("Abbruch"), this);
    buttons->addWidget(ok);
    buttons->addWidget(clear);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &TfrmInputMonthlyValues::Ok);
    connect(clear, &QPushButton::clicked, this, &TfrmInputMonthlyValues::Loeschen);
    connect(cancel, &QPushButton::clicked, this, [this] { done(2); });
}

void TfrmInputMonthlyValues::Ok()
{
    for (int m = 0; m < 12; ++m) {
        double value = 0;
        // Empty or unreadable text counts as 0. With only March filled in as a valid 12.5, OK
        // writes M3 = 12.5 and 0 to the other eleven keys, which then show as 0 at the next
        // opening.
        if (!TryStrToFloat(m_edits[std::size_t(m)]->text(), value))
            value = 0;
        m_list.WriteFloat(m_section, S("M%1").arg(m + 1), value);
    }
    done(1);
}

void TfrmInputMonthlyValues::Loeschen()
{
    m_list.EraseSection(m_section);
    done(3);
}
