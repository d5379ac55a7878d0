#pragma once

// Everything that a screen's recipe needs.
#include "content/ui/Buttons.h"
#include "content/ui/Elements.h"
#include "content/ui/Motion.h"
#include "content/ui/Theme.h"
#include "content/ui/Widgets.h"
#include "engine/Core.h"
#include "engine/Ui.h"
