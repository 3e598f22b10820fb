/*
 * Runs the two life-cycle dialogs modally on behalf of the envelope's windows and carries the
 * layer's assignment into its dialog and back.
 */
#include "roadmap/ui/LCADialoge.h"

#include "roadmap/ui/BSTLCAData.h"
#include "roadmap/ui/LCAFenster.h"

#include <QLabel>

// The dialog works on its own assignment; data is written after an accepted close, so cancelling
// leaves it as it was.
bool TLCADialoge::SchichtLCA(QWidget* owner, const ILayerCatalogue& catalogue, const TMemTable* processes,
                             const QString& materialGUID, int lcaVersion, const TSchichtTexte& texte, TBSTData& data)
{
    TfrmBSTLCAData dialog(owner, catalogue, processes, materialGUID, lcaVersion);
    dialog.lblQNGBST->setText(texte.Schicht);
    dialog.lblQNGVersion->setText(texte.Version);
    dialog.lblQNGVersion->setToolTip(texte.VersionHint);
    dialog.SetAssignment(AssignmentOf(data, catalogue));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    WriteAssignment(dialog.Assignment(), data);
    return true;
}

void TLCADialoge::FensterLCA(QWidget* owner, TMemTable& positions, TMemTable* materials, const QString& aufbauGUID)
{
    // newID stays unset, which makes the dialog treat the positions as catalogue rows keyed by
    // aufbauGUID.
    TfrmLCAFenster::TZiel ziel;
    ziel.aufbauGUID = aufbauGUID;
    TfrmLCAFenster dialog(owner, positions, materials, ziel);
    dialog.exec();
}

void InstallLCADialoge() { SetLCAPanels(std::make_shared<TLCADialoge>()); }
