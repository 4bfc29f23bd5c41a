// The engine folder's interfaces that the window uses.
#pragma once

#include "engine/conversion_options.h"
#include "engine/engine_args.h"
#include "engine/engine_output.h"
#include "engine/engine_query.h"
#include "engine/engine_session.h"
#include "engine/program_lookup.h"
