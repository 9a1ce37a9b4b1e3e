#include "gui/controls/YSplitter.h"

#include "base/core/StringFormatter.h"
#include "base/core/YList.h"
#include "base/text/YXmlItem.h"
#include "gui/controls/LayoutArithmetic.h"
#include "gui/controls/UsageHelp.h"
#include "gui/controls/YStyle.h"

namespace ondrima {
namespace {

// State files have the one in the singular and the other in the plural.
constexpr char16_t kRowKey[] = u"row{0}";
constexpr char16_t kColumnKey[] = u"columns{0}";

void SaveExtents(const SplitterAxis& axis, const YString& key, YXmlItem& element) {
    for (int index = 0; index < axis.Count(); ++index)
        element.SetAttributeDouble(Format(key, index), axis.tracks[index].extent);
}

void LoadExtents(SplitterAxis& axis, const YString& key, const YXmlItem& element) {
    for (int index = 0; index < axis.Count(); ++index) {
        double& extent = axis.tracks[index].extent;
        extent = FiniteOr(element.GetAttributeDouble(Format(key, index), extent), extent);
    }
}

}  // namespace

YSplitter::YSplitter(YControl* parent, const YString& id, bool withBackground) : YPanel(parent, id, withBackground) {
    if (!withBackground) SetControlType(YControlType::NoBackground);
    flags.lookDependsOnState = true;
    flags.helpThroughContent = true;
    // Otherwise the size that the cells happen to have would become the minimum when it is measured again.
    flags.sizeIncludesFreeChildren = false;
    SetDefaultSize();
}

void YSplitter::SetGridSize(int columnCount, int rowCount) {
    const auto lock = LockExclusive();
    ResizeGrid(std::max(columnCount, 0), std::max(rowCount, 0));
    if (IsWindowOpen()) Refresh();
}

void YSplitter::ResizeGrid(int columnCount, int rowCount) {
    if (columnCount == columns.Count() && rowCount == rows.Count()) return;
    dragged = {};  // The bar may be gone.
    columns.tracks.resize(columnCount);
    rows.tracks.resize(rowCount);
    cells.resize(rowCount);
    for (auto& row : cells) row.resize(columnCount);
}

void YSplitter::SetCell(int column, int row, YControl* control) {
    const auto lock = LockExclusive();
    if (column < 0 || column >= columns.Count() || row < 0 || row >= rows.Count()) ThrowIndexOutOfRange();
    cells[row][column] = {control, {1, 1}};
    if (!control) return;

    control->UpdateLayout();
    cells[row][column].minimum = control->GetMinimumSize();
    columns.tracks[column].extent = control->layoutHints.ratio.x;
    rows.tracks[row].extent = control->layoutHints.ratio.y;
}

// ---- Descriptions, state and help ----

void YSplitter::LoadXml(const YXmlItem& element) {
    YPanel::LoadXml(element);
    if (element.FindAttribute(u"background"))
        SetControlType(element.GetAttributeInt(u"background") ? YControlType::Control : YControlType::NoBackground);
    SetGridSize(element.GetAttributeInt(u"columns", 1), element.GetAttributeInt(u"rows", 1));

    size_t next = 0;
    for (int row = 0; row < rows.Count(); ++row)
        for (int column = 0; column < columns.Count() && next < GetChildren().size(); ++column)
            SetCell(column, row, GetChildren()[next++]);
}

bool YSplitter::SaveXmlState(YXmlItem& element) {
    const auto lock = LockExclusive();
    YPanel::SaveXmlState(element);
    SaveExtents(rows, kRowKey, element);
    SaveExtents(columns, kColumnKey, element);
    return true;
}

void YSplitter::LoadXmlState(const YXmlItem& element) {
    const auto lock = LockExclusive();
    YPanel::LoadXmlState(element);
    LoadExtents(rows, kRowKey, element);
    LoadExtents(columns, kColumnKey, element);
}

void YSplitter::GetUsageHelp(YXmlItem& element) const {
    const auto lock = LockShared();
    YPanel::GetUsageHelp(element);
    WriteUsageHelp(element, u"Splitter", u"A splitter typically divides an area between several editors.",
                   {u"<control>Drag a separator</control> to resize a row or column.",
                    u"<control>Drag a crossing of two separators</control> to resize all affected rows and columns."});
}

// ---- Measuring, placing and painting ----

void YSplitter::ComputeMinimums() {
    columns.barSize = GetStyle().GetMetric(YStyleMetric::VSplitterSize);
    rows.barSize = GetStyle().GetMetric(YStyleMetric::HSplitterSize);
    for (SplitterAxis* axis : {&columns, &rows})
        for (SplitterAxis::Track& track : axis->tracks) track.minimum = 1;

    const auto raise = [](SplitterAxis::Track& track, int need) {
        track.minimum = std::max(track.minimum, SaturatingSum(need, 1));
    };
    for (int row = 0; row < rows.Count(); ++row) {
        for (int column = 0; column < columns.Count(); ++column) {
            raise(columns.tracks[column], cells[row][column].minimum.width);
            raise(rows.tracks[row], cells[row][column].minimum.height);
        }
    }
}

YSize YSplitter::GetContentSize() {
    ComputeMinimums();
    return {columns.GetMinimalLength(), rows.GetMinimalLength()};
}

YGrowDirections YSplitter::GetGrowDirections() {
    YGrowDirections growth;
    for (const auto& row : cells) {
        for (const Cell& cell : row) {
            if (!cell.control || !cell.control->IsVisible()) continue;
            const YPoint ratio = cell.control->layoutHints.ratio;
            growth = growth | YGrowDirections{ratio.x > 0, ratio.y > 0};
        }
    }
    return growth;
}

void YSplitter::Arrange() {
    YPanel::Arrange();
    ComputeMinimums();
    columns.DistributeExtents(GetClientRect().Width());
    rows.DistributeExtents(GetClientRect().Height());

    // The controls are free children, whose positions count from the client rectangle's corner.
    for (int row = 0; row < rows.Count(); ++row) {
        for (int column = 0; column < columns.Count(); ++column) {
            YControl* control = cells[row][column].control;
            if (!control) continue;
            control->PlaceInRectangle(YRect::FromSize({columns.GetTrackStart(column), rows.GetTrackStart(row)},
                                                      {columns.GetTrackLength(column), rows.GetTrackLength(row)}));
        }
    }
}

void YSplitter::PaintText(YDrawer& drawer) {
    const auto paintBars = [&](const SplitterAxis& axis, YDirection direction, std::optional<int> pressed) {
        const std::int64_t origin = Along(direction, GetClientRect().TopLeft());
        for (int bar = 0; bar < axis.Count() - 1; ++bar) {
            const YRect rect = Slice(GetClientRect(), direction, origin + axis.GetBarStart(bar), axis.barSize);
            GetStyle().DrawSplitter(*this, drawer, rect, direction == YDirection::Horizontal, bar == pressed);
        }
    };
    paintBars(columns, YDirection::Horizontal, dragged.column);
    paintBars(rows, YDirection::Vertical, dragged.row);
}

// ---- The mouse ----

bool YSplitter::ProcessEvent(YSystemEvent& event) {
    using enum YSystemEvent::Type;
    if (event.type == LeftButtonDown) BeginDrag(ToLocal(event.position));
    if (event.type == MouseMove && IsPressed()) DragTo(ToLocal(event.position));
    // MouseLeave comes when the capture is lost, and the release then never does.
    if (event.type == LeftButtonUp || (event.type == MouseLeave && dragged.Any())) EndDrag();
    return event.type == LeftButtonDown || event.type == LeftButtonUp || event.type == MouseMove ||
           YPanel::ProcessEvent(event);
}

YMouseCursor YSplitter::GetMouseCursor(YPoint local) {
    const auto lock = LockShared();
    const Bars bars = dragged.Any() ? dragged : HitTestBars(local);
    if (bars.column && bars.row) return YStdCursor::Size;
    if (bars.column) return YStdCursor::ArrowLR;
    if (bars.row) return YStdCursor::ArrowUD;
    return YPanel::GetMouseCursor(local);
}

YSplitter::Bars YSplitter::HitTestBars(YPoint local) const {
    if (!GetClientRect().Contains(local)) return {};
    const YPoint point = local - GetClientRect().TopLeft();
    return {columns.FindBar(point.x), rows.FindBar(point.y)};
}

void YSplitter::BeginDrag(YPoint local) {
    const auto lock = LockExclusive();
    dragged = HitTestBars(local);
    if (!dragged.Any()) return;
    const YPoint barStart{dragged.column ? columns.GetBarStart(*dragged.column) : 0,
                          dragged.row ? rows.GetBarStart(*dragged.row) : 0};
    grab = local - GetClientRect().TopLeft() - barStart;
    Invalidate();
}

void YSplitter::DragTo(YPoint local) {
    const auto lock = LockExclusive();
    if (!dragged.Any()) return;
    const YPoint barStart = local - GetClientRect().TopLeft() - grab;
    if (dragged.column) columns.MoveBar(*dragged.column, barStart.x);
    if (dragged.row) rows.MoveBar(*dragged.row, barStart.y);
    Refresh();
}

void YSplitter::EndDrag() {
    const auto lock = LockExclusive();
    dragged = {};
    Invalidate();
}

}  // namespace ondrima
