// One CSV member of a project file read into one table of a variant, as the project reader
// does it, without the archive and the other members around it: the first byte chooses the
// table, the rest is the member. Far more inputs per second than a whole file.

#include "model/ProjektDokument.h"
#include "platform/db/CsvStream.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Prompt.h"

#include <QCoreApplication>
#include <QDir>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

class TSilentPrompt : public IPrompt {
public:
    TModalResult Ask(const TPromptRequest& request) override { return request.buttons == mbOK ? mrOk : mrNo; }
    bool InputText(const QString&, const QString&, QString&) override { return false; }
};

TProjektDokument& Document()
{
    static int argc = 1;
    static char name[] = "fuzz_variantcsv_member";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static std::unique_ptr<TProjektDokument> doc = [] {
        const QString root = QDir::tempPath() + QStringLiteral("/trv-fuzz-variantcsv");
        QDir().mkpath(root);
        InitTestAppPaths(root);
        static TSilentPrompt prompt;
        SetPrompt(&prompt);
        auto d = std::make_unique<TProjektDokument>(prjNWG, AppPaths().TempDir, QString());
        d->OpenVarianteTables(0);
        return d;
    }();
    return *doc;
}

const int Tags[] = {tagFlaechen, tagFenster, tagEnergie, tagWbruecken, tagZonen, tagRaum, tagAufbau,
                    tagFAufbau, tagQNGPositions, tagQNGFPositions, tagRoom, tagBeleuchtung};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TProjektDokument& doc = Document();
    if (size == 0)
        return 0;
    TMemTable* table = doc.VariantCalcTableByTag(0, Tags[data[0] % std::size(Tags)]);
    if (!table)
        table = doc.VariantTableByTag(0, Tags[data[0] % std::size(Tags)]);
    if (!table)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    TCsvStreamFormat format = CsvFormatVariantTables();
    format.dialect.encoding = data[0] & 0x80 ? ceUtf8Strict : ceUtf8;
    try {
        TDetachedEvents detached(*table, false);
        table->EmptyTable();
        LoadTableFromCsv(*table, bytes, format);
        SaveTableToCsv(*table, format);
    } catch (const EBaseException&) {
    } catch (const EAbort&) {
    }
    return 0;
}
