/*
 * Gives the calling thread a name through the pthread library.
 */
#include "audio/thread_name.hpp"

#include <pthread.h>

namespace hv::audio {

void name_this_thread(const char* name) { pthread_setname_np(pthread_self(), name); }

}  // namespace hv::audio
