#include "exchange/KernelExport.h"

#include "calc/EventHandler.h"
#include "kernel/BuildingXml.h"
#include "kernel/Navigator.h"
#include "model/IniList.h"
#include "platform/os/Errors.h"
#include "platform/os/Prompt.h"
#include "platform/os/TextCodec.h"
#include "platform/xml/XmlWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

const QString Supplement3KeineErgebnisseText =
    QStringLiteral("Es sind noch keine sinnvollen Ergebnisse für den Export vorhanden. (Qf, An)");

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

std::string Native(const QString& fileName) { return fileName.toUtf8().toStdString(); }

// A kernel failure as the program's exception, with the kernel's German text.
template <typename Call>
void Kernel(Call call)
{
    try {
        call();
    } catch (const k18599::KernelError& e) {
        EKernelException::Throw(QString::fromUtf8(e.what()));
    }
}

k18599::DIN18599Building& Required(k18599::DIN18599Building* building)
{
    if (!building)
        EKernelException::Throw(S("Die aktive Variante ist noch nicht berechnet. Für den Export wird das "
                                  "Gebäude der letzten Berechnung benötigt."));
    return *building;
}

template <typename T>
const T& Loaded(const T* object)
{
    if (!object)
        EKernelException::Throw(S("Der Rechenkern ist nicht geladen. Der Export ist nicht möglich."));
    return *object;
}

// A name beside the chosen file: the prefix before its file name, in its folder.
QString Beside(const QString& fileName, const char* prefix)
{
    const QFileInfo info(fileName);
    return info.dir().filePath(S(prefix) + info.fileName());
}

void SaveBytes(const QString& fileName, const QByteArray& bytes)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        EFileError::Throw(QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(fileName));
}

void WriteXml(const TKernelExportQuellen& q, bool xvz, const QString& fileName, QStringList& written)
{
    const k18599::IO& io = Loaded(q.IO);
    k18599::DIN18599Building& building = Required(q.Building);
    {
        // The building's warnings come with the second write only.
        const TKernelEventMute mute;
        Kernel([&] { io.SaveBuildingToXML(Native(fileName), building); });
    }
    Kernel([&] { io.SaveBuildingToXML(Native(fileName), building); });
    written << fileName;
    if (xvz) {
        TXmlWriter doc;
        doc.LoadFile(fileName);
        AppendXvzElement(doc.Root(), q.Xvz);
        doc.SaveToFile(fileName);
        return;
    }
    if (q.RefBuilding) {
        const QString ref = Beside(fileName, "Referenz_");
        Kernel([&] { io.SaveBuildingToXML(Native(ref), *q.RefBuilding); });
        written << ref;
    }
    // The life-cycle building exists for the law versions with a QNG calculation only.
    if (q.GEGMode >= 4 && q.GEGMode <= 6 && q.QNG_LCA && q.BuildingLCA) {
        const QString lca = Beside(fileName, "LCA_");
        Kernel([&] { io.SaveBuildingToXML(Native(lca), *q.BuildingLCA); });
        written << lca;
    }
}

void WriteIni(const TKernelExportQuellen& q, const QString& fileName)
{
    const k18599::TCreateOutputGG& gg = Loaded(q.CreateOutputGG);
    k18599::DIN18599Building& building = Required(q.Building);
    std::string text;
    Kernel([&] { text = gg.CreateOutputForGuetegemeinschaft(building, "QIV Trivelmoranda", "QIV", "QIV"); });
    // The receiving programs read the file in the single-byte code page it declares.
    TIniList ini;
    ini.SetText(QString::fromUtf8(text));
    ini.WriteString(S("encoding"), S("charset"), S("ISO-8859-1"));
    QByteArray bytes = EncodeWindows1252(ini.Text());
    if (!bytes.endsWith("\r\n"))
        bytes += "\r\n";
    SaveBytes(fileName, bytes);
}

}  // namespace

TKernelExportArt KernelExportArt(bool xvz, const QString& fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("xml") || suffix == QLatin1String("xxvz"))
        return keXML;
    if (xvz)
        return keNichts;
    if (suffix == QLatin1String("soap"))
        return keSOAP;
    if (suffix == QLatin1String("ini"))
        return keINI;
    return keNichts;
}

bool AskKernelExportFile(bool xvz, const QString& meinPath, QString& fileName)
{
    TFileRequest request;
    if (xvz) {
        request.caption = S("Projekt als XVZ-Datei exportieren");
        request.filter = S("XVZ-Export (*.xxvz)|*.xxvz");
    } else {
        request.caption = S("Projekt als XML-Datei exportieren");
        request.filter = S("XML-Export (*.xml)|*.xml|SOAP-Export (*.soap)|*.soap|INI-Export (*.ini)|*.ini");
    }
    request.folder = meinPath;
    request.defaultSuffix = S("xml");
    return Prompt().SaveFileName(request, fileName) && !fileName.isEmpty();
}

QStringList KernelXMLExport(const TKernelExportQuellen& q, bool xvz, const QString& fileName)
{
    QStringList written;
    switch (KernelExportArt(xvz, fileName)) {
    case keXML: WriteXml(q, xvz, fileName, written); break;
    case keSOAP: {
        const k18599::IO& io = Loaded(q.IO);
        k18599::DIN18599Building& building = Required(q.Building);
        Kernel([&] { io.SaveBuildingToSOAP(Native(fileName), building); });
        written << fileName;
        break;
    }
    case keINI:
        WriteIni(q, fileName);
        written << fileName;
        break;
    case keNichts: break;
    }
    return written;
}

QString Supplement3Export(const TSupplement3Quellen& q)
{
    if (q.Qf < 0.001 || q.An < 0.001) {
        ShowError(Supplement3KeineErgebnisseText);
        return {};
    }
    k18599::DIN18599Building& building = Required(q.Building);
    // The mapping lives for this call only, also when the user cancels after the transfer.
    k18599::TDataMappingSupplement3 mapping;
    std::shared_ptr<k18599::Supplement3Project> project;
    Kernel([&] {
        mapping.Connect();
        project = mapping.TransferdataFromDIN18599Building(building);
        project->SetWithResults(true);
    });
    TFileRequest request;
    request.caption = S("Daten für DIN 18599 Beiblatt 3 als XML-Datei exportieren");
    request.filter = S("XML-Export (*.xml)|*.xml");
    request.folder = q.MeinPath;
    request.defaultSuffix = S("xml");
    QString fileName;
    if (!Prompt().SaveFileName(request, fileName) || fileName.isEmpty())
        return {};
    Kernel([&] { project->SaveToFile(Native(fileName)); });
    return fileName;
}
