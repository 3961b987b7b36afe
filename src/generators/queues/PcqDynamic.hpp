#pragma once
// Page "PCQ智能动态限速": the bandwidth of the Internet-facing interface shared fairly among all LAN hosts
// by two PCQ queue types (upload by source address, download by destination address) in two queue
// trees of the global queue, fed by marks on what the router forwards out through the interface and in
// from it. The dynamic set-up adds traffic monitors and router scripts that switch each tree on when
// the interface's traffic rises above one threshold and off when it falls below a lower one.
#include <string>

#include "forms/outcome.hpp"
#include "forms/page_entry.hpp"
#include "generators/queues/QueueScript.hpp"

namespace vorlix {

struct PcqFields {
    RatePair per_host;      // each host's upload and download rate
    std::string interface;  // the Internet-facing interface
};

struct PcqDynamicFields {
    PcqFields pcq;
    RatePair on, off;  // the upload and download thresholds that switch the trees on, and off
};

// Six lines: the two types, the upload and download marks, the trees PCQup and PCQdown.
Result generate_pcq_static(const PcqFields& f);
// Fourteen lines: the types, the marks, the trees, four traffic monitors on the interface and the
// four router scripts they run (upon, upoff, downon, downoff); or the refusal of an "off" threshold
// that is not below its "on" threshold.
Result generate_pcq_dynamic(const PcqDynamicFields& f);

const PageSpec& pcq_dynamic_page_spec();
PageEntry pcq_dynamic_page();

}  // namespace vorlix
