#include "zones/cad/QorObjects.h"

#include "platform/cadgeom/QorCalc.h"
#include "platform/os/Numbers.h"
#include "zones/cad/QorPaintBoxState.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>

namespace {

QPoint roundedMid(double x1, double y1, double x2, double y2)
{
    return QPoint(QorRound((x1 + x2) / 2), QorRound((y1 + y2) / 2));
}

// The menus every line of a class starts with. The lines share them until one of them changes
// an item (the list is copied on that write), so a room of hundreds of walls is built without a
// menu of each wall's own.
const QList<TQorMenuItem>& basePickPointMenu()
{
    static const QList<TQorMenuItem> items{{ppmSetPointPosition, QStringLiteral("Punkt positionieren")}};
    return items;
}

const QList<TQorMenuItem>& freeLinePickPointMenu()
{
    static const QList<TQorMenuItem> items =
        basePickPointMenu() + QList<TQorMenuItem>{{ppmLineAdd, QStringLiteral("Linie hinzufügen")},
                                                  {ppmClosePolyline, QStringLiteral("Zum Polygon verbinden")}};
    return items;
}

const QList<TQorMenuItem>& wallPickPointMenu()
{
    static const QList<TQorMenuItem> items =
        basePickPointMenu() + QList<TQorMenuItem>{{ppmDeletePoint, QStringLiteral("Punkt löschen")},
                                                  {ppmMovePolyPoint, QStringLiteral("Polygon verschieben")},
                                                  {ppmDuplicateFen, QStringLiteral("Fenster duplizieren")},
                                                  {0, QStringLiteral("-")},
                                                  {ppmSetPProperties, QStringLiteral("Raum-Eigenschaften")}};
    return items;
}

const QList<TQorMenuItem>& wallLineMenu()
{
    static const QList<TQorMenuItem> items{{lmAddPoint, QStringLiteral("Punkt hinzufügen")},
                                           {lmAddRect, QStringLiteral("Rechteck anfügen")},
                                           {0, QStringLiteral("-")},
                                           {lmSetWProperties, QStringLiteral("Wand-Eigenschaften")},
                                           {lmWindowAdd, QStringLiteral("Fenster hinzufügen/entfernen")},
                                           {0, QStringLiteral("-")},
                                           {lmSetPProperties, QStringLiteral("Raum-Eigenschaften")}};
    return items;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Menus

TQorMenuItem* TQorMenu::ItemByTag(int tag)
{
    for (TQorMenuItem& item : Items)
        if (item.Tag == tag)
            return &item;
    return nullptr;
}

void PMenuEnableItem(TQorMenu* menu, int aTag, bool aEnable)
{
    if (TQorMenuItem* item = menu ? menu->ItemByTag(aTag) : nullptr)
        item->Enabled = aEnable;
}

void PMenuVisibleItem(TQorMenu* menu, int aTag, bool aVisible)
{
    if (TQorMenuItem* item = menu ? menu->ItemByTag(aTag) : nullptr)
        item->Visible = aVisible;
}

void PMenuRenameItem(TQorMenu* menu, int aTag, const QString& aCaption)
{
    if (TQorMenuItem* item = menu ? menu->ItemByTag(aTag) : nullptr)
        item->Caption = aCaption;
}

QString LineLengthText(int aMMLength)
{
    return QStringLiteral(" ") + FormatFloat(aMMLength / 1000.0, 2) + QStringLiteral(" ");
}

QString WallLengthText(int aMMLength, int aID)
{
    return QStringLiteral(" ") + FormatFloat(aMMLength / 1000.0, 2) + QStringLiteral(" / ") + QString::number(aID) +
           QStringLiteral(" ");
}

// ---------------------------------------------------------------------------------------------
// Pick point

TQorPickPoint::TQorPickPoint(TQorPaintBoxState* aPaintBox, const TQorCalc* aCalc)
    : fPaintBox(aPaintBox), fCalc(aCalc), fColor(aPaintBox->Config().ColorPPNormal)
{
}

void TQorPickPoint::Invalidate() const
{
    if (fPaintBox->OnInvalidate)
        fPaintBox->OnInvalidate();
}

void TQorPickPoint::SetMMX(int value)
{
    fMMX = value;
    Invalidate();
}

void TQorPickPoint::SetMMY(int value)
{
    fMMY = value;
    Invalidate();
}

void TQorPickPoint::SetMMPoint(const TBMMPoint& value)
{
    SetMMX(value.X);
    SetMMY(value.Y);
}

int TQorPickPoint::X() const { return fPaintBox->MMPoint2Point(MMPoint()).x(); }
int TQorPickPoint::Y() const { return fPaintBox->MMPoint2Point(MMPoint()).y(); }

QString TQorPickPoint::DebugString() const
{
    return QStringLiteral("Tag=%1 P(%2;%3)").arg(fTag).arg(X()).arg(Y());
}

bool TQorPickPoint::PointHits(const QPoint& aPoint, int aDelta) const
{
    return fCalc->GetLineLength(aPoint, Point()) <= aDelta;
}

void TQorPickPoint::SetMMPosByPoint(const QPoint& aPoint) { SetMMPoint(fPaintBox->Point2MMPoint(aPoint)); }
void TQorPickPoint::SetMMPosByCoord(int aX, int aY) { SetMMPosByPoint(QPoint(aX, aY)); }

void TQorPickPoint::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    if (OnMouseDown)
        OnMouseDown(this, button, shift, x, y);
}

void TQorPickPoint::MouseMove(Qt::KeyboardModifiers shift, int x, int y)
{
    if (OnMouseMove)
        OnMouseMove(this, shift, x, y);
}

void TQorPickPoint::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    if (OnMouseUp)
        OnMouseUp(this, button, shift, x, y);
}

void TQorPickPoint::Paint(QPainter& painter) const
{
    if (fVisible)
        painter.fillRect(QRect(Left(), Top(), fpanWidthHeight, fpanWidthHeight), QorColor(fColor));
}

// ---------------------------------------------------------------------------------------------
// Rectangles

TQorBRectangle::TQorBRectangle(const TQorPaintBoxState* aPaintBox, const TQorCalc* aCalc, const TBMMPoint& aMMPoint1,
                               const TBMMPoint& aMMPoint2, const TBMMPoint& aMMPoint3, const TBMMPoint& aMMPoint4)
    : fPaintBox(aPaintBox), fCalc(aCalc), fMMPoint1(aMMPoint1), fMMPoint2(aMMPoint2), fMMPoint3(aMMPoint3),
      fMMPoint4(aMMPoint4)
{
}

TQorBRectangle::TQorBRectangle(const TQorPaintBoxState* aPaintBox, const TQorCalc* aCalc, const QPoint& aPoint1,
                               const QPoint& aPoint2, const QPoint& aPoint3, const QPoint& aPoint4)
    : TQorBRectangle(aPaintBox, aCalc, aPaintBox->Point2MMPoint(aPoint1), aPaintBox->Point2MMPoint(aPoint2),
                     aPaintBox->Point2MMPoint(aPoint3), aPaintBox->Point2MMPoint(aPoint4))
{
}

bool TQorBRectangle::PointIsInside(const TBMMPoint& aMMPoint) const
{
    const TBPointArr corners{BMMPointToPoint(fMMPoint1), BMMPointToPoint(fMMPoint2), BMMPointToPoint(fMMPoint3),
                             BMMPointToPoint(fMMPoint4)};
    return fCalc->PointInPoly(BMMPointToPoint(aMMPoint), corners);
}

bool TQorBRectangle::PointIsInside(const QPoint& aPoint) const
{
    return PointIsInside(fPaintBox->Point2MMPoint(aPoint));
}

// ---------------------------------------------------------------------------------------------
// Lines

TQorBLine::TQorBLine(TQorPaintBoxState* aPaintBox, const TQorCalc* aCalc, const TBMMPoint& aMMPoint1,
                     const TBMMPoint& aMMPoint2, bool aHidden)
    : fCalc(aCalc), fMMPoint1(aMMPoint1), fMMPoint2(aMMPoint2), fPaintBox(aPaintBox)
{
    fColor = aPaintBox->PenColor();
    fShowLineLength = aPaintBox->Config().Dimensioning;
    fPickPointPopupMenue.Items = basePickPointMenu();
    fPickPoint1 = std::make_unique<TQorPickPoint>(aPaintBox, aCalc);
    fPickPoint2 = std::make_unique<TQorPickPoint>(aPaintBox, aCalc);
    fPickPoint1->SetTag(1);
    fPickPoint2->SetTag(2);
    fPickPoint1->SetMMPoint(aMMPoint1);
    fPickPoint2->SetMMPoint(aMMPoint2);
    fPickPoint1->SetPopupMenue(&fPickPointPopupMenue);
    fPickPoint2->SetPopupMenue(&fPickPointPopupMenue);
    routeHandle(fPickPoint1.get());
    routeHandle(fPickPoint2.get());
    if (!aHidden)
        SetVisible(true);
}

TQorBLine::~TQorBLine() = default;

void TQorBLine::routeHandle(TQorPickPoint* handle)
{
    handle->OnMouseDown = [this](TQorPickPoint* sender, Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) {
        fClickedPickPoint = GetPickPointByTag(sender->Tag());
        if (OnMouseDown)
            OnMouseDown(sender, b, s, x, y);
    };
    handle->OnMouseMove = [this](TQorPickPoint* sender, Qt::KeyboardModifiers s, int x, int y) {
        if (OnMouseMove)
            OnMouseMove(sender, s, x, y);
    };
    handle->OnMouseUp = [this](TQorPickPoint* sender, Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) {
        if (OnMouseUp)
            OnMouseUp(sender, b, s, x, y);
    };
}

void TQorBLine::Invalidate() const
{
    if (fPaintBox->OnInvalidate)
        fPaintBox->OnInvalidate();
}

void TQorBLine::Changed() const
{
    if (OnChanged)
        OnChanged();
}

void TQorBLine::SetMMPoint1(const TBMMPoint& value)
{
    fMMPoint1 = value;
    fPickPoint1->SetMMPoint(value);
    Changed();
}

void TQorBLine::SetMMPoint2(const TBMMPoint& value)
{
    fMMPoint2 = value;
    fPickPoint2->SetMMPoint(value);
    Changed();
}

QPoint TQorBLine::Point1() const { return fPaintBox->MMPoint2Point(fMMPoint1); }
QPoint TQorBLine::Point2() const { return fPaintBox->MMPoint2Point(fMMPoint2); }

QPoint TQorBLine::MidPoint() const
{
    const QPoint p1 = Point1(), p2 = Point2();
    return roundedMid(p1.x(), p1.y(), p2.x(), p2.y());
}

TBMMPoint TQorBLine::MidMMPoint() const
{
    return PointToBMMPoint(roundedMid(fMMPoint1.X, fMMPoint1.Y, fMMPoint2.X, fMMPoint2.Y));
}

int TQorBLine::LineLength() const { return QorRound(fCalc->GetLineLength(Point1(), Point2())); }

int TQorBLine::MMLength() const
{
    return QorRound(fCalc->GetLineLength(BMMPointToPoint(fMMPoint1), BMMPointToPoint(fMMPoint2)));
}

double TQorBLine::Angle360() const
{
    const QPoint p1 = Point1(), p2 = Point2();
    return fCalc->GetLineAngle(p1.x(), p1.y(), p2.x(), p2.y());
}

void TQorBLine::SetColor(TBColor value)
{
    if (value == fColor)
        return;
    fColor = value;
    Invalidate();
}

void TQorBLine::SetShowLineLength(bool value)
{
    if (value == fShowLineLength)
        return;
    fShowLineLength = value;
    Invalidate();
}

void TQorBLine::SetTag(int value)
{
    fTag = value;
    if (value > 0) {
        fPickPoint1->SetTag(2 * value - 1);
        fPickPoint2->SetTag(2 * value);
    }
}

void TQorBLine::SetActivated(bool value)
{
    fActivated = value;
    if (value) {
        for (auto* handle : {fPickPoint1.get(), fPickPoint2.get()}) {
            handle->SetColor(fPaintBox->Config().ColorPPNormal);
            handle->SetVisible(true);
        }
        fPickPoint1->SetMMPoint(fMMPoint1);
        fPickPoint2->SetMMPoint(fMMPoint2);
    } else {
        fPickPoint1->SetVisible(false);
        fPickPoint2->SetVisible(false);
    }
    if (fAutoRepaint)
        SetVisible(true);
}

void TQorBLine::SetVisible(bool value)
{
    if (value) {
        fVisible = true;
        if (GetActivated()) {
            fPickPoint1->SetMMPoint(fMMPoint1);
            fPickPoint2->SetMMPoint(fMMPoint2);
        }
    } else {
        if (GetActivated())
            SetActivated(false);
        fVisible = false;
    }
    if (fAutoRepaint)
        Invalidate();
}

void TQorBLine::Update()
{
    const bool wasActivated = GetActivated();
    SetActivated(false);
    SetVisible(false);
    SetVisible(true);
    SetActivated(wasActivated);
}

void TQorBLine::SetNewPosition(const TBMMPoint& aMMPoint1, const TBMMPoint& aMMPoint2)
{
    const bool wasActivated = GetActivated();
    if (wasActivated)
        SetActivated(false);
    SetMMPoint1(aMMPoint1);
    SetMMPoint2(aMMPoint2);
    Update();
    if (wasActivated)
        SetActivated(true);
}

bool TQorBLine::PointHits(const QPoint& aPoint) const
{
    const int h = LineLength() / 2;
    const int allowed = GetActivated() ? h - 4 : h + 2;
    if (fCalc->GetLineLength(aPoint, MidPoint()) > allowed)
        return false;
    const QPoint p1 = Point1(), p2 = Point2();
    double distance = 0;
    fCalc->get_distance_lp(p1.x(), p1.y(), 0, p2.x(), p2.y(), 0, aPoint.x(), aPoint.y(), 0, distance);
    return QorRound(distance) < 3;
}

QPoint TQorBLine::GetAlterPoint(const QPoint& aPoint) const { return aPoint == Point1() ? Point2() : Point1(); }

TBMMPoint TQorBLine::GetAlterMMPoint(const TBMMPoint& aMMPoint) const
{
    return SameBMMPoint(aMMPoint, fMMPoint1) ? fMMPoint2 : fMMPoint1;
}

TQorPickPoint* TQorBLine::GetPickPointByTag(int aTag) const
{
    if (fPickPoint1->Tag() == aTag)
        return fPickPoint1.get();
    if (fPickPoint2->Tag() == aTag)
        return fPickPoint2.get();
    return nullptr;
}

TQorPickPoint* TQorBLine::GetPickPointByAlterTag(int aTag) const
{
    if (fPickPoint1->Tag() == aTag)
        return fPickPoint2.get();
    if (fPickPoint2->Tag() == aTag)
        return fPickPoint1.get();
    return nullptr;
}

TQorPickPoint* TQorBLine::GetPickPointByMMPoint(const TBMMPoint& aMMPoint) const
{
    if (SameBMMPoint(fPickPoint1->MMPoint(), aMMPoint))
        return fPickPoint1.get();
    if (SameBMMPoint(fPickPoint2->MMPoint(), aMMPoint))
        return fPickPoint2.get();
    return nullptr;
}

QPoint TQorBLine::HandlePosition(const TQorPickPoint* aPickPoint)
{
    return QPoint(aPickPoint->Left(), aPickPoint->Top());
}

bool TQorBLine::GetDialogPointPosition(TQorPickPoint* aPickPoint, int& aMMX, int& aMMY)
{
    IQorDialoge* dialoge = fPaintBox->Dialoge();
    if (!aPickPoint || !dialoge)
        return false;
    int x = aPickPoint->MMX(), y = aPickPoint->MMY();
    const int scale = fPaintBox->Config().ScalePX2MM;
    if (!dialoge->PointPosition(HandlePosition(aPickPoint), x, y, scale * fPaintBox->ParentWidth(),
                                scale * fPaintBox->ParentHeight()))
        return false;
    aMMX = x;
    aMMY = y;
    return true;
}

QString TQorBLine::DebugString() const
{
    return QStringLiteral("MMP1=%1,%2;MMP2=%3,%4;TAG=%5")
        .arg(fMMPoint1.X)
        .arg(fMMPoint1.Y)
        .arg(fMMPoint2.X)
        .arg(fMMPoint2.Y)
        .arg(fTag);
}

void TQorBLine::PickPointMenuClick(int aTag)
{
    TQorPickPoint* handle = fClickedPickPoint;
    if (!handle)
        return;
    auto raise = [&](const TQorLinePickPointEvent& event) {
        if (event)
            event(this, handle);
    };
    switch (aTag) {
    case ppmSetPointPosition: raise(OnSetPointPosition); break;
    case ppmLineAdd: raise(OnLineAdd); break;
    case ppmDeletePoint: raise(OnDeletePoint); break;
    case ppmMovePolyPoint: raise(OnMovePolyPoint); break;
    case ppmClosePolyline: raise(OnClosePolyline); break;
    case ppmSetPProperties:
        if (OnSetPProperties)
            OnSetPProperties(this);
        break;
    case ppmDuplicateFen: raise(OnDuplicateFen); break;
    default: break;  // separators
    }
}

void TQorBLine::LineMenuClick(int aTag)
{
    const TQorLineNotifyEvent* event = nullptr;
    switch (aTag) {
    case lmAddPoint: event = &OnAddPoint; break;
    case lmAddRect: event = &OnAddRect; break;
    case lmSetWProperties: event = &OnSetWProperties; break;
    case lmWindowAdd: event = &OnWindowAdd; break;
    case lmSetPProperties: event = &OnSetPProperties; break;
    case lmTest: event = &OnTest; break;
    default: return;  // separators
    }
    if (*event)
        (*event)(this);
}

void TQorBLine::PaintLabel(QPainter& painter, const QString& text) const
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const QSize size(metrics.horizontalAdvance(text), metrics.height());
    const QPoint mid = MidPoint();
    const QRect box(mid.x() - size.width() / 2, mid.y() - size.height() / 2, size.width(), size.height());
    painter.fillRect(box, QorColor(fPaintBox->BrushColor()));
    painter.setPen(QPen(QorColor(fColor)));
    painter.drawText(box, Qt::AlignCenter | Qt::TextDontClip, text);
}

void TQorBLine::Paint(QPainter& painter) const
{
    if (!fVisible)
        return;
    painter.setPen(QPen(QorColor(fColor), fPaintBox->Config().PenWidth, Qt::SolidLine));
    painter.drawLine(Point1(), Point2());
    if (fShowLineLength)
        PaintLabel(painter, LineLengthText(MMLength()));
    fPickPoint1->Paint(painter);
    fPickPoint2->Paint(painter);
}

TQorLLine::TQorLLine(TQorPaintBoxState* aPaintBox, const TQorCalc* aCalc, const TBMMPoint& aMMPoint1,
                     const TBMMPoint& aMMPoint2, bool aHidden)
    : TQorBLine(aPaintBox, aCalc, aMMPoint1, aMMPoint2, aHidden)
{
    fPickPointPopupMenue.Items = freeLinePickPointMenu();
}

bool TQorLLine::GetDialogAddLine(TQorPickPoint* aPickPoint, int& aMMLen, int& aAngle)
{
    IQorDialoge* dialoge = fPaintBox->Dialoge();
    if (!aPickPoint || !dialoge)
        return false;
    const int scale = fPaintBox->Config().ScalePX2MM;
    int len = 0, angle = 0;
    if (!dialoge->AddLine(HandlePosition(aPickPoint), *fCalc, *fPaintBox, aPickPoint->MMPoint(),
                          scale * fPaintBox->ParentWidth(), scale * fPaintBox->ParentHeight(), len, angle))
        return false;
    aMMLen = len;
    aAngle = angle;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Wall lines

TQorGLine::TQorGLine(TQorPaintBoxState* aPaintBox, const TQorCalc* aCalc, const TBMMPoint& aMMPoint1,
                     const TBMMPoint& aMMPoint2, bool aHidden)
    : TQorBLine(aPaintBox, aCalc, aMMPoint1, aMMPoint2, aHidden)
{
    fPickPointPopupMenue.Items = wallPickPointMenu();
    fLinePopupMenue.Items = wallLineMenu();
}

TQorGLine::~TQorGLine() = default;

void TQorGLine::SetActivated(bool value)
{
    fActivated = value;
    if (value) {
        // The next wall shows the shared corner.
        fPickPoint1->SetMMPoint(fMMPoint1);
        fPickPoint1->SetVisible(true);
        fPickPoint2->SetMMPoint(fMMPoint2);
        fPickPoint2->SetVisible(false);
    } else {
        fPickPoint1->SetVisible(false);
        fPickPoint2->SetVisible(false);
        fColor = fPaintBox->Config().PenColor;
    }
}

void TQorGLine::SetHeight(double value)
{
    fHeight = value;
    Changed();
}

void TQorGLine::SetThickness(double value)
{
    fThickness = value;
    Changed();
}

void TQorGLine::SetIsOuterWall(bool value)
{
    fIsOuterWall = value;
    Changed();
}

void TQorGLine::SetFenestration(const TBFenestrationArr& value)
{
    fFenestration = value;
    Changed();
}

QString TQorGLine::LabelText() const
{
    if (fPolyType == ptFrame || fPolyType == ptWallWindow || fPolyType == ptCeilingWindow || fID == 0)
        return LineLengthText(MMLength());
    return WallLengthText(MMLength(), fID);
}

void TQorGLine::Paint(QPainter& painter) const
{
    if (!fVisible)
        return;
    painter.setPen(QPen(QorColor(fColor), fPaintBox->Config().PenWidth, Qt::SolidLine));
    painter.drawLine(Point1(), Point2());
    if (fShowLineLength)
        PaintLabel(painter, LabelText());
    fPickPoint1->Paint(painter);
    fPickPoint2->Paint(painter);
}

void TQorGLine::CopyPropsFromLine(const TQorGLine* aLine)
{
    if (!aLine)
        return;
    fHeight = aLine->fHeight;
    fThickness = aLine->fThickness;
    fIsOuterWall = aLine->fIsOuterWall;
    fNotes = aLine->fNotes;
    Changed();
}

void TQorGLine::RectWallCreate(const TBMMPoint& p1, const TBMMPoint& p2, const TBMMPoint& p3, const TBMMPoint& p4)
{
    fRectWall = std::make_unique<TQorWRectangle>(fPaintBox, fCalc, p1, p2, p3, p4);
}

void TQorGLine::RectWallCreate(const QPoint& p1, const QPoint& p2, const QPoint& p3, const QPoint& p4)
{
    fRectWall = std::make_unique<TQorWRectangle>(fPaintBox, fCalc, p1, p2, p3, p4);
}

void TQorGLine::RectPolyCreate(const TBMMPoint& p1, const TBMMPoint& p2, const TBMMPoint& p3, const TBMMPoint& p4)
{
    fRectPoly = std::make_unique<TQorWRectangle>(fPaintBox, fCalc, p1, p2, p3, p4);
}

void TQorGLine::RectPolyCreate(const QPoint& p1, const QPoint& p2, const QPoint& p3, const QPoint& p4)
{
    fRectPoly = std::make_unique<TQorWRectangle>(fPaintBox, fCalc, p1, p2, p3, p4);
}

void TQorGLine::RectFenAdd(const TBMMPoint& p1, const TBMMPoint& p2, const TBMMPoint& p3, const TBMMPoint& p4)
{
    fRectFen.append(TQorFRectangle(fPaintBox, fCalc, p1, p2, p3, p4));
}

void TQorGLine::RectFenAdd(const QPoint& p1, const QPoint& p2, const QPoint& p3, const QPoint& p4)
{
    fRectFen.append(TQorFRectangle(fPaintBox, fCalc, p1, p2, p3, p4));
}

TBFenestration TQorGLine::GetFenByIdx(int aIndex) const
{
    if (aIndex < 0 || aIndex >= fFenestration.size()) {
        TBFenestration none;
        none.ID = -1;
        return none;
    }
    return fFenestration[aIndex];
}
