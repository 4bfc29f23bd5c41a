// The queue's list widget lives with the queue.
#pragma once

#include "queue/file_list_widget.h"
