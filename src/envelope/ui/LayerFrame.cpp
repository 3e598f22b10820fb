#include "envelope/ui/LayerFrame.h"

#include "envelope/ui/BSTPopup.h"
#include "envelope/ui/Keil.h"
#include "envelope/ui/LCAPanels.h"
#include "platform/os/Helpers.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QUuid>

namespace {

// The active row's background: colour value CECEEE, stored blue first.
QColor activeColor() { return QColor(0xEE, 0xCE, 0xCE); }

QDoubleSpinBox* sizeEdit(QWidget* parent, const char* name, int decimals, double min, double max, const char* hint)
{
    auto* e = new QDoubleSpinBox(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setDecimals(decimals);
    e->setRange(min, max);
    e->setToolTip(QString::fromUtf8(hint));
    e->setKeyboardTracking(false);
    return e;
}

}  // namespace

TLayerFrame::TLayerFrame(ILayerFrameOwner& owner, QWidget* parent, int snr) : QFrame(parent), m_owner(owner), m_snr(snr)
{
    setObjectName(QStringLiteral("Layer") + QUuid::createUuid().toString(QUuid::Id128));
    setAutoFillBackground(true);
    const int cm = owner.LayerRows().CMFaktor();
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 1, 2, 1);
    grid->setVerticalSpacing(1);
    pnlLayerBorder = new QFrame(this);
    pnlLayerBorder->setObjectName(QStringLiteral("pnlLayerBorder"));
    pnlLayerBorder->setFixedHeight(4);
    pnlLayerBorder->setStyleSheet(QStringLiteral("background-color: #C00000"));
    pnlLayerBorder->hide();
    grid->addWidget(pnlLayerBorder, 0, 0, 1, 9);
    lblLayerNr = new QLabel(this);
    lblLayerNr->setObjectName(QStringLiteral("lblLayerNr"));
    cbSTyp = new QComboBox(this);
    cbSTyp->setObjectName(QStringLiteral("cbSTyp"));
    cbSTyp->addItems({QStringLiteral("homogen"), QStringLiteral("keilförmig"), QStringLiteral("inhomogen senkrecht"),
                      QStringLiteral("inhomogen waagrecht"), QStringLiteral("thermische Grenze")});
    cbSTyp->setToolTip(QStringLiteral("Typ der Schicht"));
    lbBST1 = new QLineEdit(this);
    lbBST1->setObjectName(QStringLiteral("lbBST1"));
    lbBST1->setToolTip(kHintBaustoff);
    lbBST2 = new QLineEdit(this);
    lbBST2->setObjectName(QStringLiteral("lbBST2"));
    lbBST2->setToolTip(QStringLiteral("Baustoff der Rippe"));
    if (cm == 10) {
        edtD = sizeEdit(this, "edtD", 2, 0.01, 99.99, "Dicke der Schicht [cm]");
        edtB = sizeEdit(this, "edtB", 1, 0.1, 100, "Breite der Rippe [cm]");
        edtA = sizeEdit(this, "edtA", 1, 0.1, 999.9, "Abstand der Rippe [cm]");
        edtV = sizeEdit(this, "edtV", 1, 0, 100, "Versatz der Rippe [cm]");
    } else {
        edtD = sizeEdit(this, "edtD", 1, 0.1, 999.9, "Dicke der Schicht [mm]");
        edtB = sizeEdit(this, "edtB", 0, 1, 1000, "Breite der Rippe [mm]");
        edtA = sizeEdit(this, "edtA", 0, 1, 9999, "Abstand der Rippe [mm]");
        edtV = sizeEdit(this, "edtV", 0, 0, 1000, "Versatz der Rippe [mm]");
    }
    // A thickness of 0 marks an unfinished row; the minimum only keeps typed values sensible.
    edtD->setMinimum(0);
    btnVariable = new QToolButton(this);
    btnVariable->setObjectName(QStringLiteral("btnVariable"));
    btnVariable->setText(QStringLiteral("..."));
    btnVariable->setToolTip(QStringLiteral("keilförmige Schichten bearbeiten"));
    btnLCA1 = new QToolButton(this);
    btnLCA1->setObjectName(QStringLiteral("btnLCA1"));
    btnLCA2 = new QToolButton(this);
    btnLCA2->setObjectName(QStringLiteral("btnLCA2"));
    for (QToolButton* b : {btnLCA1, btnLCA2}) {
        b->setText(QStringLiteral("LCA"));
        b->setToolTip(QStringLiteral("Daten ÖkoBauDat bearbeiten"));
        b->installEventFilter(this);
    }
    lblExistingLayer1 = new QLabel(this);
    lblExistingLayer1->setObjectName(QStringLiteral("lblExistingLayer1"));
    lblExistingLayer2 = new QLabel(this);
    lblExistingLayer2->setObjectName(QStringLiteral("lblExistingLayer2"));

    grid->addWidget(lblLayerNr, 1, 0);
    grid->addWidget(cbSTyp, 1, 1);
    grid->addWidget(lbBST1, 1, 2, 1, 3);
    grid->addWidget(edtD, 1, 5);
    grid->addWidget(btnVariable, 1, 6);
    grid->addWidget(btnLCA1, 1, 7);
    grid->addWidget(lblExistingLayer1, 1, 8);
    grid->addWidget(lbBST2, 2, 1, 1, 2);
    grid->addWidget(edtB, 2, 3);
    grid->addWidget(edtA, 2, 4);
    grid->addWidget(edtV, 2, 5);
    grid->addWidget(btnLCA2, 2, 7);
    grid->addWidget(lblExistingLayer2, 2, 8);
    grid->setColumnStretch(2, 1);

    FPopup = new TfrmBSTPopup(this);
    Timer.setInterval(100);
    Timer.setSingleShot(true);
    connect(&Timer, &QTimer::timeout, this, [this] {
        QCoreApplication::processEvents();
        if (m_activeEdit)
            m_activeEdit->selectAll();
    });
    for (QLineEdit* e : {lbBST1, lbBST2}) {
        e->installEventFilter(this);
        connect(e, &QLineEdit::textChanged, this, [this, e] { lbBSTEditValueChanged(e); });
    }
    for (QDoubleSpinBox* e : {edtD, edtB, edtA, edtV}) {
        e->installEventFilter(this);
        connect(e, &QDoubleSpinBox::valueChanged, this, [this] { sizeChanged(); });
    }
    cbSTyp->installEventFilter(this);
    connect(cbSTyp, &QComboBox::activated, this, [this](int index) {
        SetSTyp(TLayerTyp(index));
        Row().STyp = TLayerTyp(index);
        EditValueChanged();
    });
    connect(btnVariable, &QToolButton::clicked, this, &TLayerFrame::btnVariableClick);
    connect(btnLCA1, &QToolButton::clicked, this, [this] { btnLCAClick(0); });
    connect(btnLCA2, &QToolButton::clicked, this, [this] { btnLCAClick(1); });
    SetSNr(snr);
    m_styp = ltThermischeGrenze;  // differs from the first kind set, so the setter applies it
    SetSTyp(ltHomogen);
}

TLayerFrame::~TLayerFrame() = default;

TLayerRow& TLayerFrame::Row() { return m_owner.LayerRows().Rows[std::size_t(m_snr - 1)]; }

void TLayerFrame::SetSNr(int snr)
{
    m_snr = snr;
    lblLayerNr->setText(QString::number(snr) + QLatin1Char('.'));
}

void TLayerFrame::SetSTyp(TLayerTyp typ)
{
    if (typ == m_styp)
        return;
    m_styp = typ;
    const bool inhomogen = typ == ltInhomogenSenkrecht || typ == ltInhomogenWagrecht;
    const bool border = typ == ltThermischeGrenze;
    for (QWidget* w : {static_cast<QWidget*>(lbBST2), static_cast<QWidget*>(edtB), static_cast<QWidget*>(edtA),
                       static_cast<QWidget*>(edtV), static_cast<QWidget*>(btnLCA2),
                       static_cast<QWidget*>(lblExistingLayer2)})
        w->setVisible(inhomogen);
    for (QWidget* w : {static_cast<QWidget*>(btnLCA1), static_cast<QWidget*>(lblLayerNr),
                       static_cast<QWidget*>(cbSTyp), static_cast<QWidget*>(lbBST1), static_cast<QWidget*>(edtD),
                       static_cast<QWidget*>(btnVariable), static_cast<QWidget*>(lblExistingLayer1)})
        w->setVisible(!border);
    pnlLayerBorder->setVisible(border);
    setFixedHeight(ScaleByDpi(border ? 12 : inhomogen ? 59 : 32));
    btnVariable->setEnabled(typ == ltVariabel);
    cbSTyp->setCurrentIndex(int(typ));
}

void TLayerFrame::LoadFromRow()
{
    m_loading = true;
    const TLayerRow& row = Row();
    SetSTyp(row.STyp);
    lbBST1->setText(row.Text[0]);
    lbBST2->setText(row.Text[1]);
    edtD->setValue(row.D);
    edtB->setValue(row.B);
    edtA->setValue(row.A);
    edtV->setValue(row.V);
    showMaterialState(0);
    showMaterialState(1);
    m_loading = false;
    ShowLCAStatus();
}

void TLayerFrame::SetActive(bool active)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, active ? activeColor() : QPalette().color(QPalette::Button));
    setPalette(p);
}

void TLayerFrame::SetActiveBSTCombo(QLineEdit* edit)
{
    if (m_activeEdit) {
        QPalette p = m_activeEdit->palette();
        p.setColor(QPalette::Base, QPalette().color(QPalette::Base));
        m_activeEdit->setPalette(p);
    }
    m_activeEdit = edit;
    if (edit) {
        QPalette p = edit->palette();
        p.setColor(QPalette::Base, QPalette().color(QPalette::ToolTipBase));
        edit->setPalette(p);
    }
    FPopup->AttachedEdit = edit;
}

void TLayerFrame::SetMaterialTextQuietly(int k, const QString& text)
{
    m_loading = true;
    (k == 0 ? lbBST1 : lbBST2)->setText(text);
    Row().Text[std::size_t(k)] = text;
    m_loading = false;
}

void TLayerFrame::showMaterialState(int k)
{
    const TLayerRow& row = Row();
    QLineEdit* e = k == 0 ? lbBST1 : lbBST2;
    e->setToolTip(row.Hint[std::size_t(k)]);
    QPalette p = e->palette();
    p.setColor(QPalette::Text, row.Grey[std::size_t(k)] ? QPalette().color(QPalette::PlaceholderText)
                                                        : QPalette().color(QPalette::Text));
    e->setPalette(p);
}

void TLayerFrame::ShowLCAStatus()
{
    const TLayerRows& rows = m_owner.LayerRows();
    for (int k = 0; k < 2; ++k) {
        const TLCAStatus s = ::ShowLCAStatus(Row(), k, rows.Catalogue(), rows.LCAVersion());
        QToolButton* b = k == 0 ? btnLCA1 : btnLCA2;
        QLabel* l = k == 0 ? lblExistingLayer1 : lblExistingLayer2;
        const char* color = s.Color == lcaGreen ? "green" : s.Color == lcaBlue ? "blue" : "red";
        b->setStyleSheet(QStringLiteral("color: %1").arg(QString::fromLatin1(color)));
        b->setProperty("LCAStatus", int(s.Color));
        l->setText(s.ExistingText);
        l->setToolTip(s.ExistingHint);
    }
}

void TLayerFrame::EditValueChanged()
{
    ShowLCAStatus();
    m_owner.FrameChanged(this);
}

void TLayerFrame::FillBSTPopup()
{
    if (!m_activeEdit)
        return;
    FPopup->BSTListBox->clear();
    const QStringList names = ::FillBSTPopup(m_activeEdit->text(), m_owner.BSTList());
    FPopup->BSTListBox->addItems(names);
    if (!names.isEmpty())
        FPopup->BSTListBox->setCurrentRow(0);
}

void TLayerFrame::closeDropDown()
{
    FPopup->CanCloseUp = true;
    FPopup->PostCloseUp();
}

void TLayerFrame::lbBSTEnter(QLineEdit* edit)
{
    m_owner.FrameClicked(this);
    SetActiveBSTCombo(edit);
    Timer.start();
    FillBSTPopup();
    if (FPopup->BSTListBox->count() > 1 && !FPopup->DroppedDown() && !edit->text().isEmpty())
        FPopup->ShowDropdown(edit->mapToGlobal(edit->rect().bottomLeft()));
}

void TLayerFrame::lbBSTExit()
{
    if (!FPopup->DroppedDown())
        return;
    QListWidget* list = FPopup->BSTListBox;
    if (list->count() > 0 && m_activeEdit) {
        const int row = list->currentRow() >= 0 ? list->currentRow() : 0;
        m_activeEdit->setText(list->item(row)->text());
    }
    closeDropDown();
}

void TLayerFrame::lbBSTEditValueChanged(QLineEdit* edit)
{
    if (m_loading)
        return;
    const int k = editIndex(edit);
    if (m_activeEdit == edit) {
        FillBSTPopup();
        if (FPopup->BSTListBox->count() == 0)
            closeDropDown();
        else if (!FPopup->DroppedDown() && !edit->text().isEmpty())
            FPopup->ShowDropdown(edit->mapToGlobal(edit->rect().bottomLeft()));
        edit->setFocus();
    }
    TLayerRow& row = Row();
    row.Text[std::size_t(k)] = edit->text();
    const double before = row.D;
    const bool took = m_owner.LayerRows().ResolveMaterial(row, k);
    showMaterialState(k);
    if (row.D != before) {
        m_loading = true;
        edtD->setValue(row.D);
        m_loading = false;
    }
    if (took)
        EditValueChanged();
}

void TLayerFrame::sizeChanged()
{
    if (m_loading)
        return;
    TLayerRow& row = Row();
    row.D = edtD->value();
    row.B = edtB->value();
    row.A = edtA->value();
    row.V = edtV->value();
    EditValueChanged();
}

void TLayerFrame::frameElementOnClick()
{
    SetActiveBSTCombo(nullptr);
    m_owner.FrameClicked(this);
}

void TLayerFrame::mousePressEvent(QMouseEvent* event)
{
    frameElementOnClick();
    QFrame::mousePressEvent(event);
}

bool TLayerFrame::eventFilter(QObject* watched, QEvent* event)
{
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit && (edit == lbBST1 || edit == lbBST2)) {
        if (event->type() == QEvent::FocusIn)
            lbBSTEnter(edit);
        else if (event->type() == QEvent::FocusOut)
            lbBSTExit();
        else if (event->type() == QEvent::KeyPress && FPopup->DroppedDown()) {
            auto* key = static_cast<QKeyEvent*>(event);
            QListWidget* list = FPopup->BSTListBox;
            if (key->key() == Qt::Key_Down) {
                list->setCurrentRow(std::min(list->currentRow() + 1, list->count() - 1));
                return true;
            }
            if (key->key() == Qt::Key_Up) {
                list->setCurrentRow(std::max(list->currentRow() - 1, 0));
                return true;
            }
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                lbBSTExit();
                return true;
            }
        }
        return false;
    }
    if (watched == btnLCA1 || watched == btnLCA2) {
        if (event->type() == QEvent::Enter) {
            const int k = watched == btnLCA1 ? 0 : 1;
            static_cast<QWidget*>(watched)->setToolTip(
                LCAButtonHint(Row().FrameLayerData.BSTData[std::size_t(k)], m_owner.LayerRows().Catalogue()));
        }
        return false;
    }
    if ((event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress) &&
        (watched == cbSTyp || watched == edtD || watched == edtB || watched == edtA || watched == edtV))
        frameElementOnClick();
    return false;
}

void TLayerFrame::btnLCAClick(int k)
{
    m_owner.FrameClicked(this);
    const TLayerRows& rows = m_owner.LayerRows();
    TLayerRow& row = Row();
    const QString guid = row.EditValue[std::size_t(k)];
    if (!rows.Catalogue().MaterialByGUID(guid))
        return;
    ILCAPanels* panels = LCAPanels();
    if (!panels)
        return;
    ILCAPanels::TSchichtTexte texte;
    texte.Schicht = QStringLiteral("Schicht %1: %2").arg(m_snr).arg((k == 0 ? lbBST1 : lbBST2)->text());
    texte.Version = QStringLiteral("zugrundeliegende QNG-Datenbank: ") + m_owner.LCAVersionName();
    texte.VersionHint = QStringLiteral("zugrundeliegende QNG-Datenbank: ") + m_owner.LCAVersionHint();
    TBSTData& data = row.FrameLayerData.BSTData[std::size_t(k)];
    if (!panels->SchichtLCA(this, rows.Catalogue(), m_owner.QNGProcesses(), guid, rows.LCAVersion(), texte, data))
        return;
    EditValueChanged();
}

void TLayerFrame::btnVariableClick()
{
    m_owner.FrameClicked(this);
    const TLayerRows& rows = m_owner.LayerRows();
    TLayerRow& row = Row();
    const auto m = rows.Catalogue().MaterialByGUID(row.EditValue[0]);
    const double lam = m ? m->Waermeleitfaehigkeit : 0;
    if (lam > 0.0001 && row.D > 0.0001) {
        TfrmVariableIsolation dialog(this);
        dialog.lam = lam;
        dialog.D0 = row.D;
        dialog.CMFaktor = rows.CMFaktor();
        dialog.R0 = m_owner.CurrentR0();
        for (const TBSTKeil& keil : row.FrameLayerData.VariableInsolation)
            dialog.AddRecord(keil.Typ, double(keil.D) / rows.CMFaktor(), keil.A);
        if (dialog.exec() == QDialog::Accepted) {
            row.FrameLayerData.VariableInsolation.clear();
            for (const auto& r : dialog.Records())
                row.FrameLayerData.VariableInsolation.push_back(
                    {r.Typ, std::int32_t(std::lround(r.D * rows.CMFaktor())), r.A});
        }
    }
    EditValueChanged();
}
