#include "stabilityanalysis.h"

#include "jobcontrol.h"

#include <QtConcurrent>
#include <map>

namespace Stability {

Plan planFor(const History::Data &data)
{
    Plan plan;
    std::map<std::int64_t, std::size_t> rowsByPeriod;
    for (const History::Segment &segment : data.segments) {
        if (segment.period > 0)
            rowsByPeriod[segment.period] += segment.size();
    }
    for (const auto &[period, rows] : rowsByPeriod) {
        if (rows > plan.analysedRows) {
            plan.tau0 = period;
            plan.analysedRows = rows;
        }
    }
    plan.leftOutRows = data.size() - plan.analysedRows;
    double first = 0, last = 0;
    bool any = false;
    for (const History::Segment &segment : data.segments) {
        if (plan.tau0 == 0 || segment.period != plan.tau0)
            continue;
        if (!any)
            first = data.time[segment.begin];
        last = data.time[segment.end - 1];
        any = true;
    }
    if (any)
        plan.factors = octaveFactors(double(plan.tau0), last - first);
    return plan;
}

Table analyse(const History::Data &data, const std::vector<int> &channels, JobControl *control)
{
    Table table;
    table.plan = planFor(data);
    for (int channel : channels)
        table.channels.push_back(ChannelTable{channel, {}});
    if (control)
        control->total.store(int(channels.size() * table.plan.factors.size()));

    const auto cancelled = [control] { return control && control->cancelled(); };
    const Plan &plan = table.plan;
    QtConcurrent::blockingMap(table.channels, [&](ChannelTable &result) {
        FrequencySeries series{double(plan.tau0)};
        const std::vector<float> &y = data.columns[std::size_t(History::rfdColumn(result.channel))];
        for (const History::Segment &segment : data.segments) {
            if (segment.period == plan.tau0)
                series.addSegment(y.data() + segment.begin, segment.size());
        }
        for (std::int64_t m : plan.factors) {
            if (cancelled())
                return;
            result.points.push_back(series.at(m));
            if (control)
                control->step();
        }
    });
    if (cancelled()) {
        table.cancelled = true;
        table.channels.clear();
    }
    return table;
}

} // namespace Stability
