// Every plain structure of the SDK. A member initializer is the value that a field has until the
// caller sets it.
#pragma once

#include "tavin/types/audio.h"
#include "tavin/types/auxiliary.h"
#include "tavin/types/engine.h"
#include "tavin/types/statistics.h"
#include "tavin/types/streaming.h"
#include "tavin/types/video.h"
#include "tavin/types/video_effects.h"

// The SDK steps through arrays of these, so their sizes are part of its binary interface.
#if defined(_WIN32) && !defined(_WIN64)
static_assert(sizeof(tavin::HighlightSpan) == 8);
static_assert(sizeof(tavin::LayoutRegion) == 64);
static_assert(sizeof(tavin::LocalMixInput) == 56);
static_assert(sizeof(tavin::MixedUserLayout) == 40);
static_assert(sizeof(tavin::MusicVideoVariant) == 8);
static_assert(sizeof(tavin::OverlayImage) == 32);
static_assert(sizeof(tavin::PeerDownlinkEntry) == 16);
static_assert(sizeof(tavin::RelayChannelEntry) == 12);
static_assert(sizeof(tavin::StreamFeatureToggle) == 8);

static_assert(sizeof(tavin::Optional<bool>) == 2);
static_assert(sizeof(tavin::Optional<int32_t>) == 8);
static_assert(sizeof(tavin::Optional<double>) == 16);
#endif
