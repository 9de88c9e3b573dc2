import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.Collections;
import java.util.Map;
import java.util.TreeMap;
import java.util.zip.ZipEntry;
import java.util.zip.ZipFile;
import java.util.zip.ZipOutputStream;

/**
 * Writes the Java 8 platform API, as the running JDK describes it for javac --release 8, into a
 * jar of class files that ProGuard 6 can read as its library.
 *
 * <p>The JDK's lib/ct.sym holds, for every release it can compile for, every public and protected
 * class and member of the platform without code (one class file named .sig per class, under a
 * folder whose name lists the releases it belongs to, '8' for Java 8). Those class files carry
 * the running JDK's version number, which ProGuard 6.2.2 refuses (it reads up to Java 13): the
 * version is set to Java 8's, the release they describe. Nothing else is changed.
 *
 * <pre>java Java8ApiJar.java &lt;output jar&gt;</pre>
 */
public final class Java8ApiJar {
    private static final int JAVA_8_MAJOR_VERSION = 52;

    public static void main(String[] args) throws IOException {
        Path ctSym = Paths.get(System.getProperty("java.home"), "lib", "ct.sym");
        Map<String, byte[]> classes = java8Classes(ctSym);
        try (OutputStream file = Files.newOutputStream(Paths.get(args[0]));
                ZipOutputStream jar = new ZipOutputStream(file)) {
            for (Map.Entry<String, byte[]> entry : classes.entrySet()) {
                ZipEntry zipEntry = new ZipEntry(entry.getKey());
                zipEntry.setTime(0L);
                jar.putNextEntry(zipEntry);
                jar.write(entry.getValue());
                jar.closeEntry();
            }
        }
        System.out.println("Java 8 platform API: " + classes.size() + " classes from " + ctSym);
    }

    /** Class file path (java/lang/Object.class) to class file, for every Java 8 class. */
    private static Map<String, byte[]> java8Classes(Path ctSym) throws IOException {
        Map<String, byte[]> classes = new TreeMap<>();
        try (ZipFile zip = new ZipFile(ctSym.toFile())) {
            for (ZipEntry entry : Collections.list(zip.entries())) {
                // <releases>/<module>/<package path>/<Class>.sig
                String[] parts = entry.getName().split("/", 3);
                if (parts.length < 3 || !parts[0].contains("8") || !parts[2].endsWith(".sig")) {
                    continue;
                }
                String path = parts[2].substring(0, parts[2].length() - ".sig".length()) + ".class";
                if (path.equals("module-info.class")) {
                    continue;
                }
                byte[] classFile = read(zip, entry);
                classFile[6] = 0;
                classFile[7] = JAVA_8_MAJOR_VERSION;
                if (classes.put(path, classFile) != null) {
                    throw new IllegalStateException(path + " appears twice for Java 8 in " + ctSym);
                }
            }
        }
        if (!classes.containsKey("java/lang/Object.class")) {
            throw new IllegalStateException("no Java 8 platform classes in " + ctSym);
        }
        return classes;
    }

    private static byte[] read(ZipFile zip, ZipEntry entry) throws IOException {
        try (InputStream in = zip.getInputStream(entry)) {
            byte[] bytes = in.readAllBytes();
            if (bytes.length < 8 || (bytes[0] & 0xff) != 0xca || (bytes[1] & 0xff) != 0xfe
                    || (bytes[2] & 0xff) != 0xba || (bytes[3] & 0xff) != 0xbe) {
                throw new IllegalStateException(entry.getName() + " is not a class file");
            }
            return bytes;
        }
    }
}
