#include "model/ModifiedTimer.h"

#include "model/ProjektDokument.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"
#include "platform/os/Numbers.h"

#include <cmath>
#include <exception>
#include <utility>

namespace {

bool Editing(const TMemTable& table)
{
    return table.State() == dsEdit || table.State() == dsInsert;
}

void SetFloatText(TField& field, const QString& text)
{
    double value = 0;
    if (text.trimmed().isEmpty())
        field.Clear();
    else if (TryStrToFloat(text, value))
        field.SetAsFloat(value);
}

} // namespace

TModifiedTimer::TModifiedTimer(TProjektDokument& doc, IProjektSeiten& seiten) : m_doc(doc), m_seiten(seiten)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(IntervalMs);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { ModifiedTimerTimer(); });
}

void TModifiedTimer::Start(bool calculate)
{
    // A running wait is not restarted; the tick uses the scope of the last event and calculates
    // when any of its edits asks for it.
    if (!m_timer.isActive()) {
        m_postOnly = !calculate;
        m_timer.start();
    } else if (calculate) {
        m_postOnly = false;
    }
}

void TModifiedTimer::ModifiedEvent(const TModifiedSender* sender)
{
    TMemTable& projekt = m_doc.PTabellen->ProjektTabelle;
    TMemTable& projekt2 = m_doc.PTabellen->ProjektTabelle2;
    TMemTable& varianten = m_doc.PTabellen->VariantenTabelle;

    m_seiten.RefreshBuildingDifferenceMarks();
    m_seiten.UpdateDependentStates();
    if (!varianten.IsEmpty())
        m_seiten.SetWBZuschlagText(QStringLiteral("extern ") +
                                   FormatFloat(varianten.FieldByName(QStringLiteral("WBKfW")).AsFloat(), 3) +
                                   QStringLiteral(" W/m²K"));
    ModifiedTimer_CalcMode = calcAll;
    ModifiedTimer_CalcLCAMode = calcLCAAll;
    if (m_doc.NoCalcFlag || !sender)
        return;
    const int tag = sender->Tag;
    const bool startsCalc = tag != 0 && tag != 3;

    if (Editing(projekt)) {
        m_doc.SetModified(true);
        if (sender->Name == QLatin1String("dbedtNG") && !varianten.IsEmpty() &&
            varianten.FieldByName(QStringLiteral("GeoMemoUsed")).AsBoolean())
            m_seiten.RecalcGeometryFromStoreys();
        auto lookup = [&](const char* control, const char* field) {
            try {
                QString ort;
                if (m_seiten.LookupOrtsname(m_seiten.ControlText(QString::fromLatin1(control)), ort)) {
                    projekt.FieldByName(QString::fromLatin1(field)).SetAsString(ort);
                    return true;
                }
            } catch (const std::exception&) {
            }
            return false;
        };
        switch (std::abs(tag)) {
        case 1:
            m_seiten.EnableEconomics();
            ModifiedTimer_CalcMode = calcOeko;
            ModifiedTimer_CalcLCAMode = calcLCANone;
            break;
        case 2:
            if (lookup("dbedtPLZBV", "Ort")) {
                ModifiedTimer_CalcMode = calcOeko;
                ModifiedTimer_CalcLCAMode = calcLCANone;
            }
            break;
        case 3: lookup("dbedtPLZKunde", "BHOrt"); break;
        case 6:
            if (Editing(varianten)) {
                SetFloatText(varianten.FieldByName(QStringLiteral("LK")), m_seiten.ControlText(QStringLiteral("dbcePL")));
                SetFloatText(varianten.FieldByName(QStringLiteral("Bk")), m_seiten.ControlText(QStringLiteral("dbcePB")));
                SetFloatText(varianten.FieldByName(QStringLiteral("hg")), m_seiten.ControlText(QStringLiteral("dbedtHG")));
                int ng = 0;
                if (TryStrToInt(m_seiten.ControlText(QStringLiteral("dbedtNG")), ng))
                    varianten.FieldByName(QStringLiteral("NG")).SetAsInteger(ng);
                SetFloatText(varianten.FieldByName(QStringLiteral("HRoom")),
                             m_seiten.ControlText(QStringLiteral("dbedtHRoom")));
                ModifiedTimer_CalcMode = calcEnergie;
                ModifiedTimer_CalcLCAMode = calcLCAEnergy;
            }
            break;
        default: break;
        }
        Start(startsCalc);
    }
    if (Editing(projekt2))
        m_doc.SetModified(true);
    if (Editing(varianten)) {
        m_doc.SetModified(true);
        if (tag == 7)
            varianten.FieldByName(QStringLiteral("VReferenz")).SetAsString(m_seiten.ControlText(QStringLiteral("dbcbReferenz")));
        if (tag == 8) {
            varianten.FieldByName(QStringLiteral("DKategorie")).SetAsInteger(m_seiten.ControlItemIndex(QStringLiteral("dbcbDKategorie")) + 1);
            SetFloatText(varianten.FieldByName(QStringLiteral("n50")), m_seiten.ControlText(QStringLiteral("dbedtN50")));
        }
        Start(startsCalc);
    }
}

void TModifiedTimer::ModifiedTimerTimer()
{
    // The tick may come after another project's window became the active one.
    const TMOutOwner owner(&m_doc);
    m_timer.stop();
    const bool postOnly = std::exchange(m_postOnly, false);
    if (m_doc.CalcRunning || m_doc.NoModifiedTimer)
        return;
    // A refused post has shown its message already; any other failure would go unseen in a tick.
    try {
        m_doc.PostAllTables();
        if (postOnly)
            return;
        m_doc.VarIsDirty.fill(true);
        m_doc.CalcProjekt_Navigator(m_doc.AktiveVariante, ModifiedTimer_CalcMode, false, ModifiedTimer_CalcLCAMode);
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        MOut(QString::fromUtf8(e.what()), moWarning);
    }
}
