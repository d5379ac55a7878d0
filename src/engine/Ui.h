#pragma once

// The canvas, for source files that build or drive a screen. Headers forward-declare instead.
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/ColorPicker.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/RecyclingList.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Scrollbar.h"
#include "engine/canvas/Text.h"
