package com.razazozovu.postprocess.gen;

import java.util.concurrent.atomic.AtomicBoolean;

/**
 * Frees one proxy's native object exactly once: from {@code close()}, from a {@code close()}
 * racing with it on another thread, or from the finalizer, the safety net for a proxy that was
 * never closed. Owned by its proxy alone, so it becomes unreachable with it. Finalization works
 * from Java 8 and on every Android API level, and needs no thread of the library's own.
 */
final class NativeRelease {

    /** The proxy class's {@code nativeDestroy}. */
    interface Destroyer {
        void destroy(long nativeRef);
    }

    private final long nativeRef;
    private final Destroyer destroyer;
    private final AtomicBoolean released = new AtomicBoolean(false);

    NativeRelease(long nativeRef, Destroyer destroyer) {
        this.nativeRef = nativeRef;
        this.destroyer = destroyer;
    }

    /** Frees the native object on the first call; later calls do nothing. */
    void release() {
        if (released.compareAndSet(false, true)) {
            destroyer.destroy(nativeRef);
        }
    }

    @Override
    protected void finalize() throws Throwable {
        try {
            release();
        } finally {
            super.finalize();
        }
    }
}
