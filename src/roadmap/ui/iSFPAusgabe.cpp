/*
 * Builds a dialog of three buttons and ends it with the result code of the one clicked.
 */
#include "roadmap/ui/iSFPAusgabe.h"

#include "roadmap/isfp/ISFPExport.h"

#include <QHBoxLayout>
#include <QPushButton>

// The window flags leave a title bar without a close button. Escape still ends a QDialog, with 0,
// which is none of the three button codes.
TfrmiSFP::TfrmiSFP(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmiSFP"));
    setProperty("HelpKey", QStringLiteral("iSFP"));
    setWindowTitle(QStringLiteral("Ausgabe individueller Sanierungsfahrplan"));
    auto* layout = new QHBoxLayout(this);
    auto button = [&](const char* name, const QString& caption, const QString& hint, int result) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(hint);
        // done() rather than accept() or reject(), because three different outcomes have to reach
        // the caller.
        connect(b, &QPushButton::clicked, this, [this, result] { done(result); });
        layout->addWidget(b);
        return b;
    };
    btnOK = button("btnOK", QStringLiteral("Export starten"),
                   QStringLiteral("iSFP-Druckapplikation mit Datenübergabe über XML-Datei starten"), iaExportStarten);
    BitBtn1 = button("BitBtn1", QStringLiteral("XML speichern"), QStringLiteral("XML-Datei mit Daten iSFP speichern"),
                     iaXMLSpeichern);
    btnCancel = button("btnCancel", QStringLiteral("Abbruch"), QString(), iaAbbruch);
    btnOK->setDefault(true);
    // The layout holds the dialog at its size hint.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
