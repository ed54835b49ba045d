/*
 * Writes a MetricsSnapshot in the Prometheus text format, using the prometheus-cpp MetricFamily
 * and TextSerializer types. The add functions append their families to one Families collection in
 * a fixed order (link, channels, output, FLL, alarms, program) and fill them with gauge samples. A
 * std::optional value adds its sample only when set. Enumerated states (channel role, mode, sync
 * state) are written as one sample per possible value, with 1 for the current one and 0 for the
 * rest. exposition then drops the families left with no samples and serialises the others in their
 * order.
 */
#include "prometheustext.h"

#include "metricssnapshot.h"

#include <prometheus/metric_family.h>
#include <prometheus/text_serializer.h>
#include <deque>
#include <optional>
#include <vector>

namespace {

using prometheus::ClientMetric;
using prometheus::MetricFamily;
using Labels = std::vector<ClientMetric::Label>;

std::string text(const QString &value)
{
    return value.toStdString();
}

// The families in the order they are written; each starts empty, with its
// help, and gets one sample per set of labels. A deque: a family taken
// earlier stays where it is while later ones are added.
class Families
{
public:
    MetricFamily &gauge(const char *name, const char *help)
    {
        // Every family name gets the quelmar_ prefix. Each family starts as a gauge with no
        // samples.
        m_families.push_back({std::string("quelmar_") + name, help, prometheus::MetricType::Gauge, {}});
        return m_families.back();
    }

    // Labels default to none, for families that have a single sample.
    static void add(MetricFamily &family, double value, Labels labels = {})
    {
        ClientMetric metric;
        metric.label = std::move(labels);
        metric.gauge.value = value;
        family.metric.push_back(std::move(metric));
    }

    template <typename T>
    static void addKnown(MetricFamily &family, const std::optional<T> &value, Labels labels = {})
    {
        // An absent value adds nothing. A family that gets no sample at all is dropped when the
        // exposition is written.
        if (value)
            add(family, double(*value), std::move(labels));
    }

    std::deque<MetricFamily> &all() { return m_families; }

private:
    std::deque<MetricFamily> m_families;
};

Labels channelLabels(const ChannelSnapshot &c)
{
    // The channel label is the number "1" to "4". The name label is the operator's name and may be
    // empty.
    return {{"channel", std::to_string(c.number)}, {"name", text(c.name)}};
}

// The labels are taken by value, so the caller's set is unchanged. For example, channel 2's labels
// plus role=backup1 make one role sample.
Labels with(Labels labels, const char *name, const QString &value)
{
    labels.push_back({name, text(value)});
    return labels;
}

void addLink(Families &f, const MetricsSnapshot &s)
{
    Families::add(f.gauge("link_up", "1 while the console has a link to the device that commands can use"),
                  s.linkUp ? 1 : 0);
    Families::add(f.gauge("device_answering", "1 while the device answers the status reads"), s.answering ? 1 : 0);
    Families::add(f.gauge("device_last_reply_age_seconds",
                          "Seconds since the device last replied (since the console started while it has not)"),
                  s.replyAgeSeconds());
    // An info-style gauge: the value is always 1 and the identity is carried in the labels.
    Families::add(f.gauge("device_info", "The device's identity, as it reported it"), 1,
                  {{"port", text(s.port)}, {"serial_number", text(s.serialNumber)}, {"firmware", text(s.firmware)}});
}

void addChannels(Families &f, const MetricsSnapshot &s)
{
    // The families are created before the loop, so each gathers the samples of all four channels
    // under one HELP and TYPE.
    MetricFamily &signal = f.gauge("channel_signal_present", "1 while the device detects a signal on the input");
    MetricFamily &role = f.gauge("channel_role", "The input's role: 1 for the role it has, 0 for the others");
    MetricFamily &code = f.gauge("channel_status_code",
                                 "The device's state code of the input (0 no signal, 1 present, 3 reference, "
                                 "5 qualifying, 11-16 back-up 1-6)");
    MetricFamily &error = f.gauge("channel_error", "1 while the device flags an error on the input");
    MetricFamily &difference = f.gauge("channel_frequency_difference_ratio",
                                       "The input's relative frequency difference (RFD) from the output");
    MetricFamily &adev = f.gauge("channel_allan_deviation_1s_ratio", "The input's Allan deviation at 1 s");
    MetricFamily &priority = f.gauge("channel_priority", "The input's priority, 1 (highest) to 4; 0 not known");
    MetricFamily &group = f.gauge("channel_in_group", "1 while the input is a member of the group");
    for (const ChannelSnapshot &c : s.channels) {
        const Labels labels = channelLabels(c);
        Families::add(signal, c.signal ? 1 : 0, labels);
        const QString current = c.role();
        // Ten roles for four channels give 40 samples, with exactly one 1 per channel.
        for (const QString &r : MetricsSnapshot::roles())
            Families::add(role, r == current ? 1 : 0, with(labels, "role", r));
        Families::add(code, c.code, labels);
        Families::add(error, c.error ? 1 : 0, labels);
        // A missing difference or deviation leaves out that channel's sample only.
        Families::addKnown(difference, c.frequencyDifference, labels);
        Families::addKnown(adev, c.adev1s, labels);
        Families::add(priority, c.priority, labels);
        Families::add(group, c.inGroup ? 1 : 0, labels);
    }
}

void addOutput(Families &f, const MetricsSnapshot &s)
{
    Families::addKnown(f.gauge("output_frequency_offset_ratio", "The output's relative frequency offset"),
                       s.outputOffset);
    Families::addKnown(f.gauge("output_frequency_trend", "The output's frequency trend (drift), as the device reports it"),
                       s.outputTrend);
    MetricFamily &mode = f.gauge("mode", "The device's mode: 1 for the mode it is in, 0 for the others");
    // These three names must match what modeName returns; otherwise no mode sample would be 1.
    for (const char *name : {"averaging", "switching", "unknown"})
        Families::add(mode, s.modeName() == QLatin1String(name) ? 1 : 0, {{"mode", name}});
    MetricFamily &sync = f.gauge("sync_state", "The synchronisation state: 1 for the state it is in, 0 for the others");
    for (const QString &state : MetricsSnapshot::syncStates())
        Families::add(sync, s.syncState == state ? 1 : 0, {{"state", text(state)}});
    Families::add(f.gauge("synchronising", "1 while the device synchronises its output to the inputs"),
                  s.synchronising ? 1 : 0);
    // Always written, as 0 outside the estimation.
    Families::add(f.gauge("initial_estimation_remaining_seconds", "Seconds left of the initial signal estimation"),
                  s.estimationSeconds);
    Families::addKnown(f.gauge("pps_offset_seconds", "The output's time offset to the external 1PPS"),
                       s.ppsOffsetSeconds);
    // The bool converts to 1 or 0 when present.
    Families::addKnown(f.gauge("pps_external_present", "1 while an external 1PPS is available"), s.ppsExternal);
    Families::addKnown(f.gauge("device_temperature_celsius", "The device's internal temperature"), s.temperature);
}

void addFll(Families &f, const MetricsSnapshot &s)
{
    MetricFamily &dac = f.gauge("fll_dac_code", "The frequency-locked loop's DAC codes");
    // The integer DAC codes are written as doubles, each under its own dac label.
    Families::addKnown(dac, s.fll.dacCoarse, {{"dac", "coarse"}});
    Families::addKnown(dac, s.fll.dacFine, {{"dac", "fine"}});
    MetricFamily &pid = f.gauge("fll_pid_factor", "The frequency-locked loop's regulator factors");
    Families::addKnown(pid, s.fll.p, {{"term", "proportional"}});
    Families::addKnown(pid, s.fll.i, {{"term", "integral"}});
    Families::addKnown(pid, s.fll.d, {{"term", "derivative"}});
    Families::addKnown(f.gauge("fll_frequency_difference_limit_ratio", "The RFDEG limit of the inputs' frequency difference"),
                       s.fll.limit);
    Families::addKnown(f.gauge("fll_supply_voltage_volts", "The frequency-locked loop's control voltage"),
                       s.fll.voltage);
}

void addAlarms(Families &f, const MetricsSnapshot &s)
{
    MetricFamily &active = f.gauge("alarms_active", "Alarms and warnings raised and not yet cleared, by rule");
    MetricFamily &unacknowledged = f.gauge("alarms_unacknowledged", "Active alarms not yet acknowledged, by rule");
    // One pair of samples is written per rule, so a configured rule with no alarm reads 0. With no
    // alarm monitor the rule list is empty and both families are dropped, while
    // alarm_monitor_present below is still written, as 0.
    for (const QString &rule : s.alarmRules) {
        // open counts only the unacknowledged alarms of this rule.
        int open = 0;
        for (const AlarmEntry &alarm : s.alarms)
            open += alarm.rule == rule && !alarm.acknowledged ? 1 : 0;
        Families::add(active, s.activeCount(rule), {{"rule", text(rule)}});
        Families::add(unacknowledged, open, {{"rule", text(rule)}});
    }
    Families::add(f.gauge("alarm_monitor_present", "1 when the console runs its alarm rules"), s.alarmsAvailable ? 1 : 0);
}

void addProgram(Families &f, const MetricsSnapshot &s)
{
    Families::add(f.gauge("build_info", "The console's version and the Qt it runs on"), 1,
                  {{"version", text(s.version)}, {"qt", qVersion()}});
    Families::add(f.gauge("process_start_time_seconds", "The console's start, in seconds since the Unix epoch"),
                  s.startedUtc.toMSecsSinceEpoch() / 1000.0);
    Families::addKnown(f.gauge("process_resident_memory_bytes", "The console's resident memory"), s.residentBytes);
}

} // namespace

namespace PrometheusText {

QByteArray contentType()
{
    return QByteArrayLiteral("text/plain; version=0.0.4; charset=utf-8");
}

QByteArray exposition(const MetricsSnapshot &snapshot)
{
    Families families;
    addLink(families, snapshot);
    addChannels(families, snapshot);
    addOutput(families, snapshot);
    addFll(families, snapshot);
    addAlarms(families, snapshot);
    addProgram(families, snapshot);
    // Families without a sample are left out: a HELP line alone says nothing.
    std::vector<MetricFamily> written;
    // Families are moved out; the collection is not used after this loop.
    for (MetricFamily &family : families.all()) {
        if (!family.metric.empty())
            written.push_back(std::move(family));
    }
    // The families are serialised in the order they were added.
    return QByteArray::fromStdString(prometheus::TextSerializer().Serialize(written));
}

} // namespace PrometheusText
