#pragma once
// Pieces of script that the rate-limiting pages share: the router-side loop that gives every host of a
// LAN range its own simple queue, with its optional burst settings and time window, and the marks and
// global queue trees that apply PCQ types to what the LAN sends and receives through the Internet.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "forms/outcome.hpp"

namespace vorlix {

// An upload and a download value, written "up/down" as RouterOS pairs them.
struct RatePair {
    std::string up, down;
};

// The pair as one argument value: "0/0", or quoted when a typed half needs it ("\"1 M/0\"").
std::string rate_pair(const RatePair& p);

// Burst settings of a simple queue and the priority written with them.
struct QueueBurst {
    RatePair limit, threshold;
    std::string up_time, down_time;  // seconds
    std::string priority;
};

// The weekdays in the order the pages show them: sun, mon, tue, wed, thu, fri, sat.
inline constexpr std::array<std::string_view, 7> kWeekdays = {"sun", "mon", "tue", "wed", "thu", "fri", "sat"};

// The hours of the day, on the chosen weekdays, in which a queue limits.
struct QueueTimeWindow {
    std::array<bool, 7> days{};  // in the order of kWeekdays
    std::string start, end;      // "h:m:s" as typed
};

// The boxes a refused time window puts the focus in.
struct TimeWindowBoxes {
    std::string_view start, end;
};

// One simple queue for every host number from `first` to `last`: queue <name prefix><n> limits
// <ip prefix>.<n>. The loop runs on the router, so the script stays one line however many hosts.
struct HostQueueFields {
    std::string ip_prefix;  // the first three octets, "192.168.1"
    std::string name_prefix;
    std::string first, last;  // host numbers as typed
    RatePair limit_at, max_limit;
    std::optional<QueueBurst> burst;
    std::optional<QueueTimeWindow> time;
};

// A typed h:m:s time as RouterOS writes a time without blanks: hours (after an optional day count
// "Nd"), minutes and seconds must each hold digits, blanks anywhere are dropped. Nothing for any other
// text, so that a malformed time is refused instead of splitting the argument.
// Example: queue_time("1d 00:00:00") == "1d00h00m00s", queue_time("12::10") == std::nullopt
std::optional<std::string> queue_time(std::string_view text);

// The checked weekdays joined by ",": "sun,mon,tue,wed,thu,fri,sat" for all seven.
std::string weekday_list(const std::array<bool, 7>& days);

// The creating loop on one line:
// :for mavek from=1 to=200 do={/queue simple add name=("PC".$mavek) target=("192.168.1." . $mavek) ...}
// or a refusal of the time window: no weekday, then a malformed start, then a malformed end.
// With a `parent`, every host's queue is its child (written right after the target), so the parent's
// limit for the whole line and each host's own limit both act; empty: the queues stand alone.
Result host_queue_loop(const HostQueueFields& f, const TimeWindowBoxes& boxes, std::string_view parent = {});

// The loop that removes the queues the creating loop adds.
std::string host_queue_removal(const HostQueueFields& f);

// Which way traffic crosses the Internet-facing interface: upload leaves through it, download comes in.
enum class Direction { upload, download };

// Marks the packets the router forwards out through (upload) or in from (download) the Internet-facing
// interface `wan`, as typed. In the forward chain an upload packet still carries the LAN host's own
// source address (masquerade comes later, in srcnat) and a download packet already carries it as its
// destination (the reply was un-masqueraded before routing), so a PCQ type classified by src-address
// (upload) or dst-address (download) gives each host a sub-queue of its own.
// Example: forward_mark_line(Direction::upload, "ether1", "up") == "/ip firewall mangle add chain=forward
// out-interface=ether1 action=mark-packet new-packet-mark=up passthrough=yes"
std::string forward_mark_line(Direction direction, std::string_view wan, std::string_view mark);

// A queue tree in the router's global queue for the packets marked `mark`; `name` and `queue` as the
// script writes them.
// Example: global_tree_line("up", "pcq-up", "up") ==
// "/queue tree add name=up parent=global queue=pcq-up packet-mark=up"
std::string global_tree_line(std::string_view name, std::string_view queue, std::string_view mark);

// A rate as RouterOS reads one, in bits per second: digits, then k, M or G (thousands, millions,
// billions) or nothing. Nothing for any other text, and for rates beyond 100G.
// Example: rate_bits("1500k") == 1500000, rate_bits("2M") == 2000000, rate_bits("2 M") == std::nullopt
std::optional<unsigned long long> rate_bits(std::string_view text);

}  // namespace vorlix
