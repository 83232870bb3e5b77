package org.shopday;

import java.lang.reflect.Method;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.concurrent.FutureTask;
import java.util.stream.Collectors;

/** The tests' handle on this package, which stands in for the app's Java part and only notes the calls it gets. */
final class StandIn {
    private static final List<String> calls = new ArrayList<>();
    private static String failingMethod;
    private static Thread lastCaller;

    /** Notes the method that this is called from, as in "MainActivity.call_multilang(13)". */
    static synchronized void note(Object... arguments) {
        StackTraceElement caller = new Throwable().getStackTrace()[1];
        String type = caller.getClassName().substring(StandIn.class.getPackageName().length() + 1);
        String listed = Arrays.stream(arguments).map(String::valueOf).collect(Collectors.joining(", "));
        calls.add(type + "." + caller.getMethodName() + "(" + listed + ")");
        lastCaller = Thread.currentThread();
        if (caller.getMethodName().equals(failingMethod)) throw new IllegalStateException("told to fail");
    }

    static void load(String library) { System.load(library); }

    /** The calls since the last time, one a line. */
    static synchronized String takeCalls() {
        String lines = String.join("\n", calls);
        calls.clear();
        return lines;
    }

    /** Makes the method of that name throw from now on; null for none. */
    static synchronized void failIn(String method) { failingMethod = method; }

    static synchronized String lastCallerState() { return lastCaller.getState().name(); }

    /** Calls a native method on a new thread, with `text` if it takes one, and waits for its answer. */
    static String send(String name, String text) throws Exception {
        Method method = List.of(AndroidJNI.class, AsyncExtractor.class).stream()
            .flatMap(type -> Arrays.stream(type.getDeclaredMethods()))
            .filter(candidate -> candidate.getName().equals(name))
            .findAny().orElseThrow();
        Object[] arguments = Arrays.copyOf(new Object[] {text}, method.getParameterCount());
        FutureTask<Object> call = new FutureTask<>(() -> method.invoke(null, arguments));
        new Thread(call).start();
        return (String) call.get();
    }
}
