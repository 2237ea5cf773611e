#pragma once
// The name of platform/audio.h's source, for a header that only points at one or holds a Ref.

namespace rc {

class AudioSource;

}  // namespace rc
