#include "platform/widgets/DataSource.h"

#include "platform/os/Errors.h"
#include "platform/os/Prompt.h"

bool TryDataAction(const std::function<void()>& action)
{
    try {
        action();
        return true;
    } catch (const EAbort&) {
    } catch (const EBaseException& e) {
        ShowError(e.Message());
    } catch (const std::exception& e) {
        ShowError(QString::fromUtf8(e.what()));
    }
    return false;
}

TDataSource::TDataSource(QObject* parent) : QObject(parent) {}

TDataSource::TDataSource(TMemTable* table, QObject* parent) : QObject(parent)
{
    SetDataSet(table);
}

TDataSource::~TDataSource()
{
    if (m_table)
        m_table->RemoveObserver(this);
}

void TDataSource::SetDataSet(TMemTable* table)
{
    if (table == m_table)
        return;
    if (m_table)
        m_table->RemoveObserver(this);
    m_table = table;
    if (m_table)
        m_table->AddObserver(this);
    Q_EMIT dataSetChanged();
    Q_EMIT stateChanged();
    Q_EMIT dataChanged(-1);
}

void TDataSource::DataSetDestroyed(TMemTable& table)
{
    if (&table == m_table)
        SetDataSet(nullptr);
}

bool TDataSource::Edit()
{
    if (!m_table)
        return false;
    if (m_table->State() == dsEdit || m_table->State() == dsInsert)
        return true;
    return TryDataAction([this] { m_table->Edit(); });
}

void TDataSource::DataSetChanged(TMemTable&)
{
    Q_EMIT dataSetChanged();
    Q_EMIT dataChanged(-1);
}

void TDataSource::RecordChanged(TMemTable&, int field)
{
    Q_EMIT dataChanged(field);
}

void TDataSource::CursorMoved(TMemTable&)
{
    Q_EMIT afterScroll();
    Q_EMIT dataChanged(-1);
}

void TDataSource::StateChanged(TMemTable&)
{
    Q_EMIT stateChanged();
    // Cancel and post put the stored values back into the fields.
    Q_EMIT dataChanged(-1);
}

TFieldDataLink::TFieldDataLink(QObject* parent) : QObject(parent) {}

void TFieldDataLink::SetDataSource(TDataSource* source)
{
    if (source == m_source)
        return;
    m_source = source;
    Connect();
    Q_EMIT stateChanged();
    Q_EMIT dataChanged();
}

void TFieldDataLink::SetDataField(const QString& fieldName)
{
    m_fieldName = fieldName;
    Q_EMIT stateChanged();
    Q_EMIT dataChanged();
}

void TFieldDataLink::Connect()
{
    disconnect(m_dataConn);
    disconnect(m_stateConn);
    disconnect(m_resetConn);
    if (!m_source)
        return;
    m_dataConn = connect(m_source, &TDataSource::dataChanged, this, [this](int field) {
        TField* f = Field();
        if (field < 0 || !f || f->Index() == field)
            Q_EMIT dataChanged();
    });
    m_stateConn = connect(m_source, &TDataSource::stateChanged, this, &TFieldDataLink::stateChanged);
    m_resetConn = connect(m_source, &QObject::destroyed, this, [this] {
        Q_EMIT stateChanged();
        Q_EMIT dataChanged();
    });
}

TField* TFieldDataLink::Field() const
{
    TMemTable* table = DataSet();
    if (!table || !table->Active() || m_fieldName.isEmpty())
        return nullptr;
    return table->FindField(m_fieldName);
}

bool TFieldDataLink::CanModify() const
{
    TField* field = Field();
    return field && m_source->CanModify() && !field->ReadOnly() && !field->Calculated();
}

bool TFieldDataLink::Editing() const
{
    const TDataSetState state = m_source ? m_source->State() : dsInactive;
    return state == dsEdit || state == dsInsert;
}

bool TFieldDataLink::Edit()
{
    return CanModify() && m_source->Edit();
}

bool TFieldDataLink::WriteField(const std::function<void(TField&)>& write)
{
    TField* field = Field();
    if (!field || ControlsDisabled())
        return false;
    return Edit() && TryDataAction([&] { write(*field); });
}
