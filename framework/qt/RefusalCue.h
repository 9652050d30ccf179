#pragma once
// A text field that refuses a key beeps, and most Linux desktops sound no
// bell: the field also shows the refusal, so that a key the user believes
// typed is not lost unseen. While a text peer offers a key to KeyDown it is
// the key's target; a Beep in that time is the target refusing the key, and
// the toolkit's Beep lets it show the refusal.

namespace fw {

// A peer that can show that it refused a key.
class RefusalCue {
public:
    virtual void ShowRefusal() = 0;

protected:
    ~RefusalCue() = default;
};

// Marks the peer as the target of the key being offered, for the lifetime
// of the object.
class OfferingKey {
public:
    explicit OfferingKey(RefusalCue& target);
    ~OfferingKey();
    OfferingKey(const OfferingKey&) = delete;
    OfferingKey& operator=(const OfferingKey&) = delete;

private:
    RefusalCue* m_outer;
};

// Called on each Beep: the target of the key being offered, if any, shows
// the refusal.
void CueRefusedKey();

}  // namespace fw
