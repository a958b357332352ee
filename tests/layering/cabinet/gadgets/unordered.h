// A sub-folder missing from its layer's order.
#pragma once
