#include "framework/qt/RefusalCue.h"

namespace fw {

namespace {

// The peer whose KeyDown runs. Keys are offered on the one event thread,
// one at a time, though a handler's message box may run events meanwhile.
RefusalCue* g_target = nullptr;

}  // namespace

OfferingKey::OfferingKey(RefusalCue& target) : m_outer(g_target) { g_target = &target; }

OfferingKey::~OfferingKey() { g_target = m_outer; }

void CueRefusedKey() {
    if (g_target) g_target->ShowRefusal();
}

}  // namespace fw
