/*
 * Hands a callable by address to a pthread with a stack of the asked size, and waits for it.
 */
#include "support/small_stack.h"

#include <gtest/gtest.h>
#include <pthread.h>

static void* Run(void* work) {
  (*static_cast<const std::function<void()>*>(work))();
  return nullptr;
}

void On_Small_Stack(const std::function<void()>& work, size_t bytes) {
  pthread_attr_t attributes;
  ASSERT_EQ(pthread_attr_init(&attributes), 0);
  ASSERT_EQ(pthread_attr_setstacksize(&attributes, bytes), 0);
  pthread_t thread;
  // The join below keeps `work` alive for as long as the thread uses it.
  ASSERT_EQ(pthread_create(&thread, &attributes, Run, const_cast<std::function<void()>*>(&work)),
            0);
  pthread_attr_destroy(&attributes);
  ASSERT_EQ(pthread_join(thread, nullptr), 0);
}
